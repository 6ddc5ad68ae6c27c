#pragma once

#include "engine/scene/component.h"

/// Runs the rescue at the burning house.
class FireMissionController final : public Component {
 public:
  static inline Ref<FireMissionController> instance;

  Event<> OnMissionStarted;
  Event<> OnMissionFailed;
  Event<> OnMissionSuccessful;
};
