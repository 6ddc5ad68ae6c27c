#pragma once

#include "engine/scene/component.h"

class Slider;

/// Two gears that a scroll bar turns against each other.
class Gear final : public Component {
 public:
  struct Setup {
    Ref<Slider> scroll;
    Ref<GameObject> gearUp;
    Ref<GameObject> gearDown;
  };
  explicit Gear(Setup setup) : _setup(setup) {}

 private:
  void Start() override;

  void OnScrolled(float value);

  Setup _setup;
  float _currValue = 0.f;
};
