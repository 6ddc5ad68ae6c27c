/*
 * Hands a hint's steps to the sequencer in `tutorial` and, while that has `m_IsMove` set, moves
 * the finger each frame toward the target that `Play` or `SetTarget` stored.
 */
#include "game/shell/tutorial/sequencer/tutorial_manager.h"

#include "engine/animation/skeleton_animation.h"

namespace Tutorial {

void TutorialManager::Play(const std::vector<std::optional<TutorialItem>>& tutorials, float delay, bool isHideInDelay,
                           Ref<Transform> target, float moveSpeed) {
  m_Target = target;
  // Without a target the last speed stays, and a later `SetTarget` uses it.
  if (target) m_MoveSpeed = moveSpeed;
  tutorial.Initialize(_setup.m_Finger, static_cast<bool>(target), delay, isHideInDelay);
  // Checked before the first step is added, so a list with a gap plays nothing. The logged index
  // counts from 0.
  if (const auto missing = std::ranges::find(tutorials, false, &std::optional<TutorialItem>::has_value);
      missing != tutorials.end()) {
    return Log::Error("Tutorial {} is null in TutorialItem list", missing - tutorials.begin());
  }
  for (const std::optional<TutorialItem>& item : tutorials) tutorial.AddTutorialItem(*item);
  tutorial.Play();
}

void TutorialManager::Update() {
  if (!tutorial.m_IsMove || !m_Target || !_setup.m_Finger || !_setup.m_Finger->gameObject.ActiveSelf()) return;
  Transform& finger = _setup.m_Finger->transform;
  const auto flat = [](const Transform& object) { return Vec3(Vec2(object.Position()), 0.f); };
  finger.SetPosition(MoveTowards(flat(finger), flat(*m_Target), m_MoveSpeed * Time::Delta()));
}

}  // namespace Tutorial
