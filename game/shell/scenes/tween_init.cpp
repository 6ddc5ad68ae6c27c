#include "game/shell/scenes/tween_init.h"

#include "engine/tween/tween.h"
#include "framework/core/events/pause_manager.h"
#include "framework/core/settings/awake_static.h"

namespace Lumo::TweenInit {

namespace {

constexpr int kTweenCapacity = 200;
constexpr int kSequenceCapacity = 10;

std::vector<Tween> pausedTweens;

}  // namespace

void InitDefault() {
  AwakeStatic::Done();
  // The tweens need no settings before this: they are never recycled, always die quietly with their target or with the
  // owner of a callback, and have nothing to log.
  Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
  PauseManager::OnPause.Add(&OnPause);
}

void OnPause(bool paused) {
  if (paused) {
    Tweens::PauseAll();
    pausedTweens = Tweens::PausedTweens();
  } else {
    for (const Tween& tween : std::exchange(pausedTweens, {})) tween.Play();
  }
}

}  // namespace Lumo::TweenInit
