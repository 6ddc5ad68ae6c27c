#pragma once

#include "framework/core/scenes/offers/scene_offer_base.h"

namespace RateMePlugin {

/// Puts the rate dialog's scene between two others. A game derives from it to say when, and registers its class.
class RataMeBaseOffer : public Lumo::SceneOfferBase {
 public:
  /// Makes `Offer` known to the scene loader and to the hidden menu.
  template <std::derived_from<RataMeBaseOffer> Offer>
  static void Register() {
    Lumo::InitializeSceneOfferAttribute::Mark<Offer>();
    createGameOffer = []() -> std::unique_ptr<RataMeBaseOffer> { return std::make_unique<Offer>(); };
  }
  static void AddRateMeInfoToHiddenMenu(std::string& infoBuilder);

  RataMeBaseOffer() { allowOnSameScene = true; }

  int Priority() const override { return 50; }
  bool IsEmpty() override;
  bool CanBeShown(const std::string& current_scene) override;
  Lumo::OfferReply OnShow(const std::string& current_scene) override;

 protected:
  virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
    return true;
  }
  virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
  virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

 private:
  static inline std::unique_ptr<RataMeBaseOffer> (*createGameOffer)() = nullptr;

  std::string Describe();
  void OnDialogueClosed(bool positive);
};

}  // namespace RateMePlugin
