#pragma once

#include "engine/scene/component.h"

/// Puts the player's car, or the criminals', back on the highway when it has left the road.
class HighwayEmergencyBorder final : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Where the player's car turns off toward the city.
class HighwayExitTrigger final : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Marks the way onto the highway.
class HighwayEnterance final : public Component {
 public:
  static inline Ref<HighwayEnterance> instance;

 private:
  void Awake() override;
};
