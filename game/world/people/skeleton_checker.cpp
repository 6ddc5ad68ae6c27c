/*
 * Plays each animation once on track 0 and waits out its duration before starting the next.
 */
#include "game/world/people/skeleton_checker.h"

#include "engine/animation/skeleton_animation.h"

Routine SkeletonChecker::PlayAll() {
  for (const SkeletonData::Animation& animation : _skAnimation->Data().animations) {
    _skAnimation->state.SetAnimation(0, animation.name, Playback::Once);
    co_await Seconds(animation.duration);
  }
  Log::Info("Done!");
}
