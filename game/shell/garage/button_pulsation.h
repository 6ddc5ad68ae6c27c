#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Three beats and a rest, over and over, on real time.
struct Pulsation {
  Tween Start(Transform& button) const;

  float targetScale = 1.2f;
  float durationPulsation = 0.25f;
  float durationDelay = 2.f;
};

/// Makes its object pulsate while it is enabled.
class ButtonPulsationAnimation final : public Component {
 public:
  using Setup = Pulsation;
  ButtonPulsationAnimation() = default;
  explicit ButtonPulsationAnimation(Setup setup) : _setup(setup) {}

 private:
  void OnEnable() override { _sequence = _setup.Start(transform); }
  void OnDisable() override { _sequence.Kill(); }

  Setup _setup;
  Tween _sequence;
};

/// Makes the garage's play button pulsate, anew at each change of focus. That stops every other tween too.
class ButtonPulsationGarage final : public Component {
 public:
  struct Setup {
    Ref<Transform> playButton;
    Ref<Transform> hiddenButton;
    Pulsation pulsation;
  };
  explicit ButtonPulsationGarage(Setup setup) : _setup(setup) {}

  void PulsationLogic();

 private:
  void OnEnable() override;
  void Start() override { PulsationLogic(); }
  void OnDisable() override;

  Setup _setup;
  Tween _sequence;
};
