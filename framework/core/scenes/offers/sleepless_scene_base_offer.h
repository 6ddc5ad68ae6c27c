#pragma once

#include "framework/core/scenes/offers/scene_offer.h"

namespace Lumo::inline SceneManagement {

/// Keeps the screen from dimming on the scenes of its `ScenesList`.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static void SetSleepTimeout(bool neverSleep);

  bool IsEmpty() override;
  bool IsValid() override;
  int Priority() const override { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::string OfferScene() const override { return {}; }

  /// True keeps the screen on everywhere, from the moment the offers are first needed.
  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }
};

}  // namespace Lumo::inline SceneManagement
