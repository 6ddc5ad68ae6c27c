#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/interface/views/ordered_views_manager.h"

namespace Lumo {

class PointerClickHandler;

/// A modal dialogue that grows and shrinks on real time, over a backdrop that closes it. It begins hidden.
class DialoguePanel : public Component, public IOrderedView {
 public:
  struct Setup {
    Ref<RectTransform> pannel;
    /// The backdrop.
    Ref<GameObject> blocker;
    float anim_duration = 0.2f;
    /// Whether it is an ordered view while it is open.
    bool contains_external_links = false;
    /// Whether a higher view closes it; otherwise it only hides while it is covered.
    bool disable_on_overlap_view = true;
    int order_of_view = 0;
  };
  explicit DialoguePanel(Setup setup) : _setup(setup) {}

  virtual void ShowPannel(bool param, bool use_tween);
  void TogglePannel() { ShowPannel(!_pannelVisible, true); }
  void OpenSettingsPannel() { TogglePannel(); }
  /// Whether it was last asked to show.
  bool IsVisible() const { return _pannelVisible; }

  void ActivateView();
  void DeactivateView();
  void OnVisibilityChanged(bool visible) override;

  /// The panel and its backdrop became active or inactive.
  Event<bool> OnVisibleChanged;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnBlockerClick() { ShowPannel(false, true); }
  virtual void TweenAnimation(bool show, Action<> complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);

 private:
  void BlockerClick(const PointerEvent&);
  void DestroyLink();

  Setup _setup;
  bool _pannelVisible = false;
  Ref<PointerClickHandler> _blockerHandler;
  /// On the real clock. Backdrop clicks are ignored until then.
  double _timeAllowBlocker = 0.;
  RoutineHandle _showRoutine;
};

class SettingsPanel : public DialoguePanel {
 public:
  using DialoguePanel::DialoguePanel;

  Event<bool>& OnSettingsShown = OnVisibleChanged;
};

}  // namespace Lumo
