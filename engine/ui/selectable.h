#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

/// A control. It squashes under a finger and pales when it is not interactable. Both are only painted, so its transform
/// and colours remain the game's to animate.
class Selectable : public Component, public IPointerDownHandler {
 public:
  enum class Transition { None, Squash };

  /// The control's own switch.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Whether it is enabled, and neither its own switch nor a group above it forbids its use.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// How the control and everything below it are painted at this moment.
  float PaintedScale() const;
  Color PaintedTint() const;

  RectTransform& rectTransform = RectTransform::Of(gameObject);
  Transition transition = Transition::Squash;
  /// The picture that stands for the control: at first, the graphic that its object already has.
  Ref<Graphic> targetGraphic = gameObject.Get<Graphic>();

 protected:
  void OnDisable() override;

 private:
  bool _interactable = true;
  bool _isPressed = false;
  /// When it was last pressed or let go, in real seconds.
  std::optional<double> _changedAt;
};
