#pragma once

#include "engine/scene/event.h"
#include "engine/tween/tween.h"
#include "game/shell/tutorial/sequencer/tutorial_item.h"

class Renderer;
class SkeletonAnimation;

namespace Tutorial {

/// Plays a list of steps with a pointing finger in the world, over and over, with a pause between the cycles.
class TutorialController final : public Object {
 public:
  static inline Event<> FirstStart;
  /// The finger was hidden, and appears.
  static inline Event<> StartNewCycle;
  /// The last step has ended.
  static inline Event<> FinishCurrentCycle;

  /// Ends what was playing and forgets the steps. With `isMove` someone else moves the finger, and paths are not run.
  void Initialize(Ref<SkeletonAnimation> finger, bool isMove, float delay, bool isHideInDelay);
  void AddTutorialItem(TutorialItem item) { m_AnimationList.push_back(std::move(item)); }
  void Play();
  /// With `isFinishCurrentCycle` it stops at the end of the cycle, and otherwise now.
  void Stop(bool isFinishCurrentCycle);

  bool m_IsMove = false;
  /// Seconds between two cycles.
  float m_Delay = 0.f;

 private:
  const TutorialItem& Step() const { return m_AnimationList.at(m_CurrentStep); }
  void Init();
  void NextStep();
  void NewCycle();
  void OnFingerComplete(std::string_view animation);
  void LetGoOfFinger();

  Ref<SkeletonAnimation> m_Finger;
  Ref<Renderer> m_FingerRenderer;
  bool m_IsHideInDelay = false;
  std::vector<TutorialItem> m_AnimationList;
  std::size_t m_CurrentStep = 0;
  Tween m_Cycle;
  bool m_IsFinishCurrentCycle = false;
};

}  // namespace Tutorial
