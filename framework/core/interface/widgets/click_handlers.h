#pragma once

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace Lumo {

// A subclass of these that overrides `Awake` calls the base's first.

/// Hears clicks on its object, unless a control there is not interactable.
class PointerClickBase : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Awake() override;
  virtual void Click(const PointerEvent& event) = 0;

  Ref<Selectable> selectable;
};

class PointerClickHandler : public PointerClickBase {
 public:
  PointerClickHandler& OnClick(Action<const PointerEvent&> handler);

  Event<const PointerEvent&> click;

 protected:
  void Click(const PointerEvent& event) override { click(event); }
};

/// The behaviour of the `Button` on its object. An animator there goes on playing while the game is paused.
class ButtonClickHandler : public Component {
 public:
  virtual void OnButtonClick() = 0;

 protected:
  explicit ButtonClickHandler(bool centerPivot = true) : center_pivot(centerPivot) {}
  void Awake() override;

  bool center_pivot;
  Ref<Button> button;
  Ref<RectTransform> rectTransform;
};

/// The same for a `Toggle`.
class ToggleButton : public Component {
 public:
  void SetToggle(bool param) { toggle->SetIsOn(param); }
  virtual void OnValueChanged(bool val) = 0;

 protected:
  explicit ToggleButton(bool centerPivot = true) : center_pivot(centerPivot) {}
  void Awake() override;

  Ref<Toggle> toggle;
  Ref<RectTransform> rectTransform;
  bool center_pivot;
};

}  // namespace Lumo
