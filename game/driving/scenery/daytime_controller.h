#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Camera;
class Light;

struct DaytimePreset {
  /// "NightPreset" switches the windows' lights on as it draws near, and "DayPreset" off.
  std::string name;
  /// From 0 (midnight) to 1.
  double timelinePosition = 0.;
};

struct PomboDaytimePreset : DaytimePreset {
  Color lightColor;
  Color cameraColor;
  Color ambientColor;
  Color fogColor;
};

/// The day's clock. In small steps it blends the scene's colours from each preset toward the next.
class DaytimeController final : public Component {
 public:
  struct Setup {
    float realSecondsInHour = 10.f;
    int startHour = 12;
    /// Minutes of the game's day in one step.
    int updatesDeltaInRealMinutes = 30;
    /// The share of a step in which the colours move.
    float persentOfStateDeltaTimeWithLerp = 0.3f;
    Ref<Light> directionalLight;
    Ref<Camera> mainCamera;
    Ref<GameObject> windowsLights;
    /// In the order of the day.
    std::vector<PomboDaytimePreset> presets;
  };
  explicit DaytimeController(Setup setup) : _setup(std::move(setup)) {}

  static inline Ref<DaytimeController> instance;

  /// The sky of the preset that was last passed.
  static Color GetCurrentCameraColor() { return instance->Previous().cameraColor; }
  const std::vector<PomboDaytimePreset>& Presets() const { return _setup.presets; }
  /// From 0 (midnight) to 1.
  double CurrentTime() const { return _currentTime; }

  void SetPreset(const PomboDaytimePreset& preset);
  void SetNightPreset() { SetPreset(_setup.presets.at(0)); }

  /// With true when night comes next, with false when day does.
  Event<bool> OnPresetSet;

 private:
  void Awake() override { instance = this; }
  void Start() override;

  const PomboDaytimePreset& Previous() const { return _setup.presets.at(_prevPreset); }
  const PomboDaytimePreset& Next() const { return _setup.presets.at(_nextPreset); }
  double StepShareOfDay() const;
  float StepSeconds() const;
  void SetUpPair();
  Routine RunClock();
  Routine BlendColours();

  Setup _setup;
  std::size_t _prevPreset = 0;
  std::size_t _nextPreset = 0;
  /// The clock runs from the start on, for as long as the scene lasts.
  bool _active = false;
  double _currentTime = 0.;
  /// From 0 at the previous preset to 1 at the next.
  double _currentState = 0.;
  double _stateUpdateDelta = 0.;
};
