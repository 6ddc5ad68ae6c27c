#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

/// Directs a visit to the highway.
class HighwayController final : public Component {
 public:
  static inline Ref<HighwayController> instance;

  static float HighwayCenter() { return instance->highwayPlayerStartPositionTransform->Position().x; }

  SharedController highwayCarAnimatorController() const { return {}; }
  Ref<Transform> GetClosestPoliceRaidPoint(Vec3 /*currentCarPosition*/) const { return {}; }
  void OnCriminalsReachedHighway() {}
  void OnHighwayReached() {}
  void DelayedLeavingOfHighway() {}
  void ResetHighwayDefaultSettings() {}
  Ref<Transform> PlacePassenger() { return {}; }
  Ref<Transform> PlacePassengerFinish() { return {}; }

  Ref<Transform> highwayPlayerStartPositionTransform;
};
