#pragma once

#include <string>

#include "framework/core/scenes/offers/scene_offer.h"

namespace Platform {
class AdManager;
}

namespace Lumo {
namespace ADS {
namespace Core {

/// Shows an interstitial between two scenes; the transition waits until it has closed.
class InterstitialOffer : public ISceneOffer {
 public:
  bool IsValid() override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  std::string OfferScene() const override { return {}; }

  virtual bool CanBeShown(const std::string& current_scene) const = 0;

 protected:
  virtual void OnShow(const std::string& /*current_scene*/) {}
  virtual Platform::AdManager* Manager() const = 0;
};

/// Steps in after every scene that is not on its list.
class InterstitialAdsBaseOffer : public InterstitialOffer {
 public:
  bool IsEmpty() override { return false; }
  int Priority() const override { return -300; }
  bool CanBeShown(const std::string& current_scene) const override;

 private:
  Platform::AdManager* Manager() const final;
};

}  // namespace Core

/// Steps in with a promotion after the scenes on its list, while no kind of advert is enabled.
class PromoInterAdBaseOffer : public Core::InterstitialOffer {
 public:
  bool IsEmpty() override { return ScenesList().empty(); }
  int Priority() const override { return -290; }
  bool CanBeShown(const std::string& current_scene) const override;

 private:
  Platform::AdManager* Manager() const final;
};

}  // namespace ADS

inline namespace SceneManagement {

class InterstitialAdsOffer final : public ADS::Core::InterstitialAdsBaseOffer {
 public:
  SceneNames ScenesList() const override { return not_allowed_interstitial; }

  SceneNames not_allowed_interstitial = {"None", "MainMenu", "RateMeScene", "HomeADSBox"};
};

class PromoInterAdOffer final : public ADS::PromoInterAdBaseOffer {
 public:
  SceneNames ScenesList() const override { return showInterAfterScenes; }

  SceneNames showInterAfterScenes;
};

}  // namespace SceneManagement
}  // namespace Lumo
