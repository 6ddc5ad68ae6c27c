/*
 * Stores each value before raising its event, so a handler that reads the state back gets the new
 * one. Enabled kinds and muting raise theirs only on a real change.
 */
#include "framework/core/events/ads_interop.h"

#include "platform/device.h"

namespace Lumo::ADS::AdsInterop {

AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags /*minimumAds*/) {
  supportedAds = supported;
  return enabledAdsFlags;
}

AdTypeFlags SupportedAds() { return supportedAds; }

void SetSupportedAds(AdTypeFlags kinds) { supportedAds = kinds; }

AdTypeFlags EnabledAds() { return enabledAdsFlags; }

void SetEnabledAds(AdTypeFlags kinds) {
  // Masked before the comparison: asking for Small | Rewarded (5) while only Rewarded (4) is
  // supported stores 4, and asking again raises nothing.
  kinds = kinds & supportedAds;
  if (std::exchange(enabledAdsFlags, kinds) != kinds) enabledAdsChange.Invoke(kinds);
}

bool MuteSounds() { return muteSoundsField; }

void SetMuteSounds(bool mute) {
  if (std::exchange(muteSoundsField, mute) != mute) mutedSoundsChange.Invoke(mute);
}

bool IsFullscreenAdVisible() { return fullscreenAdVisibleField; }

void SetFullscreenAdVisible(bool visible) {
  fullscreenAdVisibleField = visible;
  fullscreenAdVisibilityChanged.Invoke(visible);
}

bool AllowAdditionalAd() { return enabledAdsFlags != AdTypeFlags::None && Platform::Device().IsMobile(); }

}  // namespace Lumo::ADS::AdsInterop
