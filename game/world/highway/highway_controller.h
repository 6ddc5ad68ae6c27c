#pragma once

#include "engine/scene/component.h"

/// Directs a visit to the highway.
class HighwayController final : public Component {
 public:
  static inline Ref<HighwayController> instance;

  static float HighwayCenter() { return instance->highwayPlayerStartPositionTransform->Position().x; }

  void OnHighwayReached() {}
  void DelayedLeavingOfHighway() {}
  void ResetHighwayDefaultSettings() {}
  Ref<Transform> PlacePassenger() { return {}; }
  Ref<Transform> PlacePassengerFinish() { return {}; }

  Ref<Transform> highwayPlayerStartPositionTransform;
};
