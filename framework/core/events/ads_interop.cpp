#include "framework/core/events/ads_interop.h"

#include "platform/device.h"

namespace Lumo::ADS::AdsInterop {
namespace {

AdTypeFlags supportedKinds = AdTypeFlags::Everything;
AdTypeFlags enabledKinds = AdTypeFlags::None;
bool muteSounds = false;
bool fullscreenAdVisible = false;

}  // namespace

AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags /*minimumAds*/) {
  supportedKinds = supportedAds;
  return enabledKinds;
}

AdTypeFlags SupportedAds() { return supportedKinds; }

void SetSupportedAds(AdTypeFlags kinds) { supportedKinds = kinds; }

AdTypeFlags EnabledAds() { return enabledKinds; }

void SetEnabledAds(AdTypeFlags kinds) {
  kinds = kinds & supportedKinds;
  if (std::exchange(enabledKinds, kinds) != kinds) OnEnabledAdsChanged.Invoke(kinds);
}

bool MuteSounds() { return muteSounds; }

void SetMuteSounds(bool mute) {
  if (std::exchange(muteSounds, mute) != mute) OnMuteSoundsChanged.Invoke(mute);
}

bool IsFullscreenAdVisible() { return fullscreenAdVisible; }

void SetFullscreenAdVisible(bool visible) {
  fullscreenAdVisible = visible;
  OnFullscreenAdVisibilityChanged.Invoke(visible);
}

bool AllowAdditionalAd() { return enabledKinds != AdTypeFlags::None && Platform::Device().IsMobile(); }

}  // namespace Lumo::ADS::AdsInterop
