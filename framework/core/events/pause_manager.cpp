/*
 * Stops time and sound together and tells the listeners, with one flag as the record. Pauses by
 * the game and by the application both go through ApplyPauseState, which ignores a state that
 * already holds.
 */
#include "framework/core/events/pause_manager.h"

#include "engine/audio/audio_listener.h"
#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/events/ads_interop.h"
#include "framework/core/events/application_event_agent.h"
#include "framework/core/settings/awake_static.h"

namespace Lumo::PauseManager {
namespace {

bool pauseState = false;
bool allowAppPause = true;

/// Physics steps run only while time does, so this wakes exactly when someone has raised the scale during a pause.
Routine UpdateTimeScale() {
  while (true) {
    co_await PhysicsStep();
    if (!pauseState) co_return;
    Time::SetScale(0.f);
  }
}

void ApplyPauseState(bool newState) {
  if (newState == pauseState) return;
  // Set before the coroutine starts, because UpdateTimeScale ends as soon as it finds the flag
  // false.
  pauseState = newState;
  Time::SetScale(newState ? 0.f : 1.f);
  AudioListener::SetPaused(newState);
  if (newState) CoroutineHandler::Start(UpdateTimeScale(), false);
  OnPause.Invoke(newState);
}

}  // namespace

void SetPause(bool pause) {
  allowAppPause = !pause;
  ApplyPauseState(pause);
}

void TogglePause() { SetPause(!pauseState); }

bool IsPaused() { return pauseState; }

void StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::OnPause.Add(&OnApplicationPause);
}

void OnApplicationPause(bool appPause) {
  // During the game's own pause or a fullscreen advert, both going to the background and coming
  // back are ignored.
  if (allowAppPause && !ADS::AdsInterop::IsFullscreenAdVisible()) ApplyPauseState(appPause);
}

}  // namespace Lumo::PauseManager
