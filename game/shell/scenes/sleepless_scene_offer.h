#pragma once

#include "framework/core/scenes/offers/sleepless_scene_base_offer.h"

namespace Lumo::inline SceneManagement {

/// Keeps the screen on for the whole run.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
 public:
  SceneNames ScenesList() const override { return {}; }
  bool IsNeverSleepScreen() const override { return true; }
};

}  // namespace Lumo::inline SceneManagement
