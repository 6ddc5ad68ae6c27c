#pragma once

#include "framework/engagement/rating/rate_me_base_offer.h"
#include "game/shell/scenes/scene_loader.h"

namespace RateMePlugin {

/// Asks for a rating on leaving the game scene, once there have been five changes of scene of any kind.
class RateMeOffer final : public RataMeBaseOffer {
 public:
  Lumo::SceneNames ScenesList() const override { return rate_me_after_end; }
  std::string OfferScene() const override { return Lumo::Utils::NameOf(Lumo::Scenes::RateMeScene); }

  bool CanBeShown(const std::string& current_scene) override {
    ++rate_us_counter;
    return RataMeBaseOffer::CanBeShown(current_scene) && rate_us_counter >= kChancesPerShowing;
  }

  Lumo::OfferReply OnShow(const std::string& current_scene) override {
    rate_us_counter = 0;
    return RataMeBaseOffer::OnShow(current_scene);
  }

 private:
  static constexpr int kChancesPerShowing = 5;

  int rate_us_counter = 0;
  Lumo::SceneNames rate_me_after_end = {Lumo::Utils::NameOf(Lumo::Scenes::Game)};
};

}  // namespace RateMePlugin
