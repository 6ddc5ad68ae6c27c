/*
 * Runs the day as a loop of steps, each moving a blend share from one preset toward the next.
 * `Start` finds the pair around the starting hour and launches `RunClock`, which launches
 * `BlendColours` at every step and calls `SetUpPair` when the share reaches 1. All of them work on
 * the same pair of indices and the same `_currentState`. The presets must be sorted by time, as
 * `Start` searches them by halves.
 */
#include "game/driving/scenery/daytime_controller.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/driving/utility/over_time.h"

namespace {

constexpr double kHoursInDay = 24.;
constexpr double kMinutesInHour = 60.;

PomboDaytimePreset Mixed(const PomboDaytimePreset& from, const PomboDaytimePreset& to, float share) {
  return {{},
          Lerp(from.lightColor, to.lightColor, share),
          Lerp(from.cameraColor, to.cameraColor, share),
          Lerp(from.ambientColor, to.ambientColor, share),
          Lerp(from.fogColor, to.fogColor, share)};
}

/// The part of a day from one time to the next at which the clock shows the other; a whole day for equal ones.
double Span(double from, double to) { return to > from ? to - from : to + 1. - from; }

}  // namespace

void DaytimeController::Start() {
  _active = true;
  _currentTime = _setup.startHour / kHoursInDay;
  const std::size_t count = _setup.presets.size();
  // Finds the first preset later than now. With presets at 0, 0.25, 0.5 and 0.75, hour 12 gives
  // 0.5 and so the pair 2 and 3; hour 20 is past the last one and wraps to the pair 3 and 0.
  const auto next = std::ranges::upper_bound(_setup.presets, _currentTime, {}, &DaytimePreset::timelinePosition);
  const auto index = static_cast<std::size_t>(next - _setup.presets.begin());
  _prevPreset = index == 0 ? count - 1 : index - 1;
  _nextPreset = index == count ? 0 : index;
  SetUpPair();
  StartRoutine(RunClock());
}

void DaytimeController::SetPreset(const PomboDaytimePreset& preset) {
  _setup.directionalLight->color = preset.lightColor;
  _setup.mainCamera->backgroundColor = preset.cameraColor;
  Atmosphere::Current().ambientColor = preset.ambientColor;
  Atmosphere::Current().fogColor = preset.fogColor;
}

double DaytimeController::StepShareOfDay() const {
  // Thirty minutes make 30 / 1440, or 1/48 of a day; at 10 real seconds an hour such a step lasts
  // 5 seconds.
  return _setup.updatesDeltaInRealMinutes / (kHoursInDay * kMinutesInHour);
}

float DaytimeController::StepSeconds() const {
  return static_cast<float>(_setup.realSecondsInHour * kHoursInDay * StepShareOfDay());
}

void DaytimeController::SetUpPair() {
  const double from = Previous().timelinePosition;
  const double span = Span(from, Next().timelinePosition);
  // `Span` reads equal times as a whole day, so the very start of a pair is tested apart. From
  // 0.75 to 0.25 the span is 0.5, and a clock at 0.875 stands at share 0.25.
  _currentState = (_currentTime == from ? 0. : Span(from, _currentTime)) / span;
  _stateUpdateDelta = StepShareOfDay() / span;

  const bool isNight = Next().name == "NightPreset";
  // Presets of other names leave the lights as they are and tell no listener.
  if (!isNight && Next().name != "DayPreset") return;
  _setup.windowsLights->SetActive(isNight);
  OnPresetSet(isNight);
}

Routine DaytimeController::RunClock() {
  while (_active) {
    if (_currentState >= 1.) {
      _prevPreset = std::exchange(_nextPreset, (_nextPreset + 1) % _setup.presets.size());
      // Setting the clock to the preset's exact time drops rounding and overshoot, and lets
      // `SetUpPair` begin the new pair at share 0.
      _currentTime = Previous().timelinePosition;
      SetUpPair();
    }
    StartRoutine(BlendColours());
    _currentTime += StepShareOfDay();
    if (_currentTime > 1.) _currentTime -= 1.;
    co_await Seconds(StepSeconds());
  }
}

Routine DaytimeController::BlendColours() {
  const auto from = static_cast<float>(_currentState);
  // This runs at the call itself, so the share has moved on before any colour does; the returned
  // routine paints from the saved old share to the new one.
  _currentState += _stateUpdateDelta;
  return OverTime(_setup.persentOfStateDeltaTimeWithLerp * StepSeconds(),
                  [this, from, to = static_cast<float>(_currentState)](float progress) {
                    SetPreset(Mixed(Previous(), Next(), Lerp(from, to, progress)));
                  });
}
