/*
 * Shows and hides a panel together with its blocker, at once or by scaling. ShowPannel leads:
 * opening activates the objects before the animation, closing deactivates them after it. A panel
 * with contains_external_links also joins the stack of OrderedViewsManager while it is open, and
 * OnVisibilityChanged handles being covered and uncovered.
 */
#include "framework/core/interface/dialogues/dialogue_panel.h"

#include "framework/core/deferred/do_smooth_instruction.h"
#include "framework/core/interface/widgets/click_handlers.h"

namespace Lumo {

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  _pannelVisible = param;
  // Blocker clicks count only after the animation plus one frame: with 0.3 s and a 0.02 s frame,
  // after 0.32 s. Real time keeps this working while the game is paused.
  _timeAllowBlocker = Time::PreciseRealNow() + _setup.anim_duration + Time::UnscaledDelta();
  if (IsDoomed()) return;
  // Otherwise a closing animation still under way could reach DeactivateView after the panel was
  // opened again.
  _showRoutine.Stop();
  if (!use_tween) return NoTweenAction(param);
  if (param) ActivateView();
  // Not `param`: a higher view may have closed it again already.
  if (_pannelVisible) {
    TweenAnimation(true, nullptr);
  } else {
    TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
  }
}

void DialoguePanel::ActivateView() {
  if (_setup.contains_external_links) OrderedViewsManager::AddView(this, _setup.order_of_view);
  // Beneath a higher view it waits, hidden, until the stack shows it.
  if (const std::optional<OrderedViewsManager::ViewNode> node = OrderedViewsManager::FindNode(this);
      node && !node->visible) {
    return;
  }
  // Also reached without a node, as for a panel that does not join the stack.
  ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
  DestroyLink();
  ActivatePanelObjects(false);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  if (!_setup.disable_on_overlap_view) {
    // Here _pannelVisible stays as it is and only the objects follow the stack, so uncovering
    // brings the panel back. In the other mode covering closes the panel, and uncovering does
    // nothing.
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false, true);
  }
}

void DialoguePanel::Awake() { _blockerHandler = _setup.blocker->GetOrAdd<PointerClickHandler>(); }

void DialoguePanel::Start() { ShowPannel(false, false); }

void DialoguePanel::OnEnable() { _blockerHandler->click.Add({this, &DialoguePanel::BlockerClick}); }

void DialoguePanel::OnDisable() {
  if (_blockerHandler) _blockerHandler->click.Remove({this, &DialoguePanel::BlockerClick});
  DestroyLink();
}

void DialoguePanel::TweenAnimation(bool show, Action<> complete) {
  // A panel that is gone can no longer run the animation, and whoever waits for its end must not wait for ever.
  if (IsDoomed()) return complete();
  const Ref<Transform> panel = _setup.pannel->transform;
  // Starts from the current scale, so closing a panel that is 0.6 open shrinks it from 0.6 without
  // a jump, still over the full duration.
  DoSmoothInstruction scaling(panel->LocalScale(), show ? kOne : kZero, _setup.anim_duration,
                              [panel](Vec3 scale) { panel->SetLocalScale(scale); });
  _showRoutine.Stop();
  _showRoutine = StartRoutine(scaling.SetUnscaleTime(true).OnComplete(std::move(complete)).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
  _setup.pannel->transform.SetLocalScale(show ? kOne : kZero);
  if (show) {
    ActivateView();
  } else {
    DeactivateView();
  }
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  _setup.pannel->gameObject.SetActive(param);
  _setup.blocker->SetActive(param);
  OnVisibleChanged(param);
}

void DialoguePanel::BlockerClick(const PointerEvent&) {
  if (Time::PreciseRealNow() > _timeAllowBlocker) OnBlockerClick();
}

void DialoguePanel::DestroyLink() {
  // DeactivateView and OnDisable both lead here, so RemoveView may be called for a view that has
  // already left the stack.
  if (_setup.contains_external_links) OrderedViewsManager::RemoveView(this);
}

}  // namespace Lumo
