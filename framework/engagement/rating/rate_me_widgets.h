#pragma once

#include "engine/ui/event_system.h"
#include "framework/core/interface/views/ordered_views_manager.h"

class Animator;
class Button;
class Image;

namespace RateMePlugin {

/// The dimmed image behind the dialog, and the parent of the rest. The voice speaks while it is there.
class PanelScript final : public Component, public Lumo::IOrderedView {
 public:
  static constexpr float target_alpha = 100.f / 255.f;

  struct Setup {
    int order = 0;
  };
  explicit PanelScript(Setup setup) : _setup(setup) {}

  void OnVisibilityChanged(bool visible) override { transform.SetLocalScale(visible ? 1.f : 0.f); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Setup _setup;
  Ref<Image> _background;
};

/// One star. A touch lights it and those to its left.
class StarScript final : public Component, public IPointerDownHandler {
 public:
  static inline Event<bool /*positive*/, float /*x*/> OnStarClicked;

  struct Setup {
    /// Whether it is a good rating.
    bool positive = false;
  };
  explicit StarScript(Setup setup) : _setup(setup) {}

  void OnPointerDown(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAnyStarClicked(bool positive, float x);
  void SetLit(bool lit);

  Setup _setup;
  Ref<Image> _starImage;
};

/// Confirms the rating, once a star is chosen.
class RateButtonScript final : public Component, public IPointerClickHandler {
 public:
  static inline Event<> OnRateClicked;

  struct Setup {
    /// For a dialog without stars: the button alone is a good rating.
    bool ignoreStars = false;
    /// Optional. It plays once the button can be pressed.
    Ref<Animator> animator;
  };
  explicit RateButtonScript(Setup setup) : _setup(setup) {}

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStarChosen(bool /*positive*/, float /*x*/) { SetClickable(true); }
  void SetClickable(bool clickable);

  Setup _setup;
  Ref<Button> _btn;
};

class CloseButton final : public Component, public IPointerClickHandler {
 public:
  /// When nobody listens, the button leads to the first scene.
  static inline Event<> OnClose;

  void OnPointerClick(const PointerEvent& event) override;
};

/// Fills its label with the dialog's question.
class TextScript final : public Component {
  void OnEnable() override;
};

}  // namespace RateMePlugin
