#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/driving/utility/pickable.h"

class Road;

/// A barrel of water on the road. It bobs and spins until a car takes it.
class WaterBarrel final : public Component, public IPickable {
 public:
  struct Setup {
    float heightOffset = 0.4f;
    /// Seconds of one rise, and of one turn.
    float heightOffsetDuration = 0.6f;
    float rotationDuration = 2.f;
    Ref<Transform> barrelVisual;
  };
  explicit WaterBarrel(Setup setup) : _setup(setup) {}

  void PickUp(bool pickedByPlayer) override;

  Ref<Road> roadReference;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Setup _setup;
  /// The bob and the spin together.
  Sequence _sequence;
};
