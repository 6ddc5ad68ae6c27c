#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/shell/tutorial/sequencer/tutorial_controller.h"

namespace Tutorial {

/// Gives a scene a finger for hints of any kind. The first-run tutorial has a finger of its own.
class TutorialManager final : public Component {
 public:
  static inline Ref<TutorialManager> Instance;

  struct Setup {
    Ref<SkeletonAnimation> m_Finger;
    /// For the scene to keep its steps in; nothing here reads them.
    std::vector<TutorialItem> m_AllTutorials;
  };
  explicit TutorialManager(Setup setup) : _setup(std::move(setup)) {}

  /// With a target the finger follows that, at `moveSpeed` units a second. A missing step is an error.
  void Play(const std::vector<std::optional<TutorialItem>>& tutorials, float delay, bool isHideInDelay,
            Ref<Transform> target = {}, float moveSpeed = 0.f);
  void Stop(bool complete) { tutorial.Stop(complete); }

  void SetIsMove(bool isMove) { tutorial.m_IsMove = isMove; }
  void SetTarget(Ref<Transform> target) { m_Target = target; }
  void SetDelay(float delay) { tutorial.m_Delay = delay; }

 private:
  void Awake() override { Instance = this; }
  void Update() override;

  Setup _setup;
  Ref<Transform> m_Target;
  float m_MoveSpeed = 0.f;
  TutorialController tutorial;
};

}  // namespace Tutorial
