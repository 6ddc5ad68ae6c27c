#pragma once

#include "framework/core/events/safe_event.h"

namespace Lumo::ADS {

enum class AdTypeFlags {
  None = 0,
  Small = 1,
  Interstitial = 2,
  Rewarded = 4,
  Native = 8,
  MediumRectangle = 16,
  Everything = 31,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr AdTypeFlags operator~(AdTypeFlags a) {
  return static_cast<AdTypeFlags>(~static_cast<int>(a)) & AdTypeFlags::Everything;
}

/// The state of advertising, shared by the framework and the advertising layer so that neither needs the other.
namespace AdsInterop {

inline SafeEvent<AdTypeFlags> OnEnabledAdsChanged;
inline SafeEvent<bool> OnMuteSoundsChanged;
/// Raised by every write, changed or not: a transition that asked for an advert waits for it even when none was shown.
inline SafeEvent<bool> OnFullscreenAdVisibilityChanged;

/// Records the supported kinds and answers the enabled ones, of which there are none.
AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

AdTypeFlags SupportedAds();
void SetSupportedAds(AdTypeFlags kinds);
constexpr AdTypeFlags MinimumAds() { return AdTypeFlags::None; }
AdTypeFlags EnabledAds();
/// Kinds that are not supported are left out.
void SetEnabledAds(AdTypeFlags kinds);

bool MuteSounds();
void SetMuteSounds(bool mute);

bool IsFullscreenAdVisible();
void SetFullscreenAdVisible(bool visible);

bool AllowAdditionalAd();

}  // namespace AdsInterop
}  // namespace Lumo::ADS
