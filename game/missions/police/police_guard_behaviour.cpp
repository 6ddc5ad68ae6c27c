/*
 * Loops a guard's standing animation and, at random intervals, breaks it with one random extra
 * that leads back into the loop.
 */
#include "game/missions/police/police_guard_behaviour.h"

#include "engine/animation/skeleton_animation.h"
#include "game/driving/utility/core_extensions.h"

void PoliceGuardBehaviour::OnEnable() {
  _setup.skeletonAnimation->state.SetAnimation(0, _setup.deffaultAnimation, Playback::Loop);
  _routine = StartRoutine(Fidget());
}

Routine PoliceGuardBehaviour::Fidget() {
  while (true) {
    co_await Seconds(Random::Range(4.f, 15.f));
    // The timer runs on through a pause, so extras resume within 15 seconds of its end.
    if (_isPaused) continue;
    AnimationState& state = _setup.skeletonAnimation->state;
    state.SetAnimation(0, Game::CoreExtensions::GetRandomItem(_setup.extraAnimations), Playback::Once);
    state.AddAnimation(0, _setup.deffaultAnimation, Playback::Loop);
  }
}
