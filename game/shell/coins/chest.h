#pragma once

#include "engine/scene/component.h"
#include "game/driving/utility/pickable.h"

class Animator;
class Road;

/// A chest on the road. It pays at once, then rides on the car while it opens and throws coins into the counter.
class Chest final : public Component, public IPickable {
 public:
  struct Setup {
    /// How many coins are thrown, over how many seconds, from which share of the clip "PickUp" on.
    int coinsAmount = 20;
    float coinsSpawnTime = 0.7f;
    float coinsSpawnNormilizedTime = 0.375f;
    Ref<Animator> animatorRef;
    Ref<Transform> chestModelRef;
  };
  explicit Chest(Setup setup) : _setup(setup) {}

  void PickUp(bool pickedByPlayer) override;

  Ref<Road> roadReference;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine Open();
  Routine ThrowCoins();

  Setup _setup;
  bool _isRiding = false;
};
