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

// The record's state. It is written only through the functions below, which raise the events.
inline SafeEvent<AdTypeFlags> enabledAdsChange;
inline SafeEvent<bool> mutedSoundsChange;
/// Raised by every write, changed or not: a transition that asked for an advert waits for it even when none was shown.
inline SafeEvent<bool> fullscreenAdVisibilityChanged;
/// None throughout the run.
inline AdTypeFlags enabledAdsFlags = AdTypeFlags::None;
/// Adverts must play muted.
inline bool muteSoundsField = false;
/// An interstitial or rewarded advert is on the screen.
inline bool fullscreenAdVisibleField = false;
/// What the mediation set-up supports; everything until the advertising layer says otherwise.
inline AdTypeFlags supportedAds = AdTypeFlags::Everything;

/// One of the record's events as others see it: they may add and remove handlers, and only the record raises it.
template <auto& event>
struct PublishedEvent {
  using Handler = std::remove_reference_t<decltype(event)>::Handler;

  static void Add(Handler handler) { event.Add(std::move(handler)); }
  static void Remove(const Handler& handler) { event.Remove(handler); }
};

inline constexpr PublishedEvent<enabledAdsChange> OnEnabledAdsChanged{};
inline constexpr PublishedEvent<mutedSoundsChange> OnMuteSoundsChanged{};
inline constexpr PublishedEvent<fullscreenAdVisibilityChanged> OnFullscreenAdVisibilityChanged{};

/// Records the supported kinds and answers the enabled ones, of which there are none.
AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimumAds);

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
