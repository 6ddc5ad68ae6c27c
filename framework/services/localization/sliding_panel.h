#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

class ScrollView;

namespace Lumo::Localization {

class LangToggle;

/// Slides its object, which holds the language toggles, out from its parent's origin and back.
class SlidingPanel : public Component {
 public:
  struct Setup {
    bool default_hidden = true;
    /// Optional: an arrow that is turned round while the panel is out.
    Ref<RectTransform> Rotator;
    /// Left empty, it is the first one below the object.
    Ref<ScrollView> scroller;
    /// In units of the panel's size: set y = 1 to slide up or y = -1 to slide down.
    Vec2 slide_direction;
    float sliderDeuration = 0.5f;
  };
  explicit SlidingPanel(Setup setup) : _setup(setup) {}

  virtual void Init();
  /// Slides out or back, from wherever the panel is.
  void ShowMenu();

  Vec3 GetSlidingTarget(bool show, const RectTransform& t) const;
  /// From 0 for the first toggle to 1 for the last.
  float GetScrollPos(int active_item) const;
  void ScrollToActive(float pos);
  void OnStopMove() { isMoving = false; }

  bool sliderShown = false;
  bool isMoving = false;

 private:
  void Awake() override;
  void Start() override { Init(); }
  void ScrollToLanguageInForce();

  Setup _setup;
  Ref<RectTransform> _slider;
  std::vector<Ref<LangToggle>> _children;
};

}  // namespace Lumo::Localization

namespace Lumo::Linker {

class SlidingPanel final : public Localization::SlidingPanel {
 public:
  using Localization::SlidingPanel::SlidingPanel;
};

}  // namespace Lumo::Linker
