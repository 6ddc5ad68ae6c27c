/*
 * Decides whether an interstitial steps in at a scene change. The shared TryShow asks CanBeShown
 * first and then the chosen ad manager; the regular offer and the promotion differ in that manager
 * and in reading the scene list as forbidden or as required.
 */
#include "framework/engagement/ads/interstitial_offers.h"

#include "framework/core/scenes/scene_loader_base.h"
#include "framework/engagement/ads/ads_manager.h"

namespace Lumo::ADS {

OfferReply Core::InterstitialOffer::TryShow(const std::string& current_scene, const std::string& /*target_scene*/) {
  // An excluded scene never reaches the ad manager, and OnShow runs only if ShowInternal
  // succeeded.
  if (!CanBeShown(current_scene) || !AdsManager::ShowInternal(AdFormat::Interstitial, Manager())) {
    return OfferReply::Skipped;
  }
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

bool Core::InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) const {
  return current_scene != SceneLoaderBase::zero_scene && !ScenesList().contains(current_scene);
}

Platform::AdManager* Core::InterstitialAdsBaseOffer::Manager() const { return AdsManager::Current(); }

bool PromoInterAdBaseOffer::CanBeShown(const std::string& current_scene) const {
  return current_scene != SceneLoaderBase::zero_scene && !AdsInterop::AllowAdditionalAd() &&
         ScenesList().contains(current_scene);
}

Platform::AdManager* PromoInterAdBaseOffer::Manager() const { return AdsManager::Promo(); }

}  // namespace Lumo::ADS
