#pragma once

#include "engine/scene/component.h"
#include "game/driving/utility/pickable.h"

class ParticleSystem;
class Road;

/// A pooled bag of stolen money. It lands on the road with a hop, and only the player can take it.
class MoneyBag final : public Component, public IPickable {
 public:
  struct Setup {
    Ref<ParticleSystem> moneyParticle;
    Ref<GameObject> bag;
    Ref<GameObject> areaHighlight;
  };
  explicit MoneyBag(Setup setup) : _setup(setup) {}

  void PickUp(bool pickedByPlayer) override;
  /// False in its pool, and during the burst that follows its taking.
  bool IsOnRoad() const { return gameObject.ActiveInHierarchy() && !_isTaken; }

  Ref<Road> roadReference;

 private:
  void OnEnable() override;

  void ShowBurst(bool isBursting);
  Routine Burst();

  Setup _setup;
  RoutineHandle _burst;
  bool _isTaken = false;
};
