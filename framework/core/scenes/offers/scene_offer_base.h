#pragma once

#include <limits>

#include "framework/core/scenes/offers/scene_offer.h"

namespace Lumo::inline SceneManagement {

/// An offer that shows a scene of its own when one of its `ScenesList` is left.
class SceneOfferBase : public ISceneOffer {
 public:
  static constexpr float default_interval = 65.f;

  static bool IsInvalidScenesList(const SceneNames& scenes) { return scenes.empty(); }
  static bool IsInvalidOfferScene(const std::string& scene_name);
  static bool SceneExistInBuild(const std::string& scene_name);

  bool IsEmpty() override;
  bool IsValid() override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  bool IsDelayShowPassed(const std::string& current_scene) const;

  virtual bool CanBeShown(const std::string& current_scene);
  /// Seconds of game time between two showings.
  virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
  virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
  /// For the offer's scene to call when the player is through with it.
  virtual void OnComplete();
  virtual OfferReply OnClose() { return OfferReply::Skipped; }

 protected:
  static std::string TargetScene();

  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;
};

}  // namespace Lumo::inline SceneManagement
