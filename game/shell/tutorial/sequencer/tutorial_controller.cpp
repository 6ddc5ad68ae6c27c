/*
 * Steps a finger through a list of items, using one index that `Init` reads and `NextStep`
 * advances. A step ends when its path tween or its animation completes, and the last one leads to
 * `NewCycle`, which stops or schedules the next round. Call `Initialize`, add the items, then
 * `Play`.
 */
#include "game/shell/tutorial/sequencer/tutorial_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/renderer.h"

namespace Tutorial {

void TutorialController::Initialize(Ref<SkeletonAnimation> finger, bool isMove, float delay, bool isHideInDelay) {
  // Must come before `m_Finger` is replaced, since it unsubscribes from the old finger.
  LetGoOfFinger();
  m_CurrentStep = 0;
  m_IsFinishCurrentCycle = false;
  m_Finger = finger;
  m_FingerRenderer = finger->gameObject.Get<Renderer>();
  finger->state.OnComplete.Add({this, &TutorialController::OnFingerComplete});
  m_AnimationList.clear();
  m_Delay = delay;
  m_IsMove = isMove;
  m_IsHideInDelay = isHideInDelay;
}

void TutorialController::Play() {
  if (m_AnimationList.empty()) return Log::Error("Tutorial item list is EMPTY. Add TutorialItem");
  FirstStart();
  m_CurrentStep = 0;
  Init();
}

void TutorialController::Stop(bool isFinishCurrentCycle) {
  // Only noted here when the cycle may finish; `NewCycle` acts on it.
  m_IsFinishCurrentCycle = isFinishCurrentCycle;
  if (isFinishCurrentCycle || !m_Finger) return;
  LetGoOfFinger();
  m_Finger->state.ClearTracks();
  m_Finger->gameObject.SetActive(false);
}

void TutorialController::Init() {
  if (!m_Finger) return;
  // A copy, because a listener may start another hint.
  const TutorialItem step = Step();
  GameObject& finger = m_Finger->gameObject;
  if (!finger.ActiveSelf()) {
    finger.SetActive(true);
    StartNewCycle();
  }
  finger.transform.SetPosition(step.m_StartPosition);
  if (step.m_AnimationName != FingerAnimations::None) {
    m_Finger->state.SetAnimation(step.m_TrackIndex, Lumo::Utils::NameOf(step.m_AnimationName),
                                 step.m_Loop ? Playback::Loop : Playback::Once);
  }
  // A step that runs a path ends with this tween.
  if (!m_IsMove && !step.m_Path.empty()) {
    Tweens::Path(finger.transform, step.m_Path, step.m_Time, {.type = PathType::CatmullRom, .resolution = 10})
        .SetEase(Ease::Linear)
        .OnComplete({this, &TutorialController::NextStep});
  }
  finger.SetLayer(step.m_Layer);
  if (m_FingerRenderer) m_FingerRenderer->sortingOrder = step.m_SortingOrder;
}

// With three items the index goes 0, 1, 2; reaching 3 starts a new cycle.
void TutorialController::NextStep() { ++m_CurrentStep < m_AnimationList.size() ? Init() : NewCycle(); }

void TutorialController::NewCycle() {
  m_CurrentStep = 0;
  if (m_IsFinishCurrentCycle) {
    Stop(false);
  } else {
    if (m_IsHideInDelay) m_Finger->gameObject.SetActive(false);
    m_Cycle = Tweens::DelayedCall(m_Delay, {this, &TutorialController::Init});
  }
  // Raised last, so a listener that calls `Stop` also cancels the pause just scheduled.
  FinishCurrentCycle();
}

void TutorialController::OnFingerComplete(std::string_view animation) {
  // A finger that stays in sight goes on looping through the pause, and ends no step by that.
  if (!m_Finger->gameObject.ActiveSelf() || m_Cycle.IsActive() || m_AnimationList.empty()) return;
  // The name check ignores other animations, and a step with a path is not ended by its animation.
  if (animation == Lumo::Utils::NameOf(Step().m_AnimationName) && Step().m_Path.empty()) NextStep();
}

// Only `Initialize` subscribes again, so after this a finger's animations end no steps until it is
// called.
void TutorialController::LetGoOfFinger() {
  m_Cycle.Kill();
  if (!m_Finger) return;
  m_Finger->state.OnComplete.Remove({this, &TutorialController::OnFingerComplete});
  Tweens::Kill(m_Finger);
  // The path tween runs on the transform, so killing the finger's own tweens is not enough.
  Tweens::Kill(m_Finger->transform);
}

}  // namespace Tutorial
