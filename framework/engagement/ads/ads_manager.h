#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "framework/core/events/ads_interop.h"
#include "platform/services/adverts.h"

namespace Lumo {

namespace ADS {
using Platform::AdFormat;
using Platform::AdPosition;
using Platform::AdSize;
namespace Core {
class BaseBannerLifecycle;
}
}  // namespace ADS

/// The way to every advert. Each request for a full-screen one is answered, shown or not, and the answer ends with the
/// shared full-screen flag being cleared, which is what a waiting transition listens for. With no kind of advert
/// enabled nothing is ever shown and a rewarded request succeeds at the next frame.
class AdsManager {
 public:
  using AdFormat = ADS::AdFormat;
  using AdPosition = ADS::AdPosition;
  using AdSize = ADS::AdSize;

  static constexpr std::string_view lastNetworkPrefs = "LastActiveNetwork";

  /// The enabled kinds have changed; gives `IsAdsEnabled()`.
  static inline SafeEvent<bool> OnAdsEnabled;
  static constexpr auto OnEnabledAdsChanged = ADS::AdsInterop::OnEnabledAdsChanged;
  static inline SafeEvent<> OnBannerShown;
  static inline SafeEvent<> OnBannerHidden;
  static inline SafeEvent<> OnInterstitialShown;
  /// Also when it could not be shown.
  static inline SafeEvent<> OnInterstitialClosed;
  static inline SafeEvent<> OnRewardedShown;
  /// It was watched to its end.
  static inline SafeEvent<> OnRewardedComplete;
  static inline SafeEvent<> OnRewardedClosed;

  /// Load-time hook: schedules the set-up a few seconds into the run.
  static void AwakeManager();
  static void CreateManager();

  // Null until the set-up, and for ever when that failed.
  static Platform::AdManager* Current();
  static Platform::AdBannerView* BannerView();
  /// For promotional interstitials. It exists only when no kind is enabled and the settings name a second manager.
  static Platform::AdManager* Promo();

  static bool IsAdsEnabled();
  /// Whether every one of these kinds is enabled.
  static bool IsAdsEnabled(ADS::AdTypeFlags types);
  static bool IsAdsProcessing(AdFormat format);
  /// A rewarded advert is always ready while that kind is off.
  static bool IsAdReady(AdFormat format);
  static bool IsInterstitialReady() { return IsAdReady(AdFormat::Interstitial); }
  static bool IsRewardedReady() { return IsAdReady(AdFormat::Rewarded); }
  // Both are true while either kind is on screen.
  static bool IsDisplayedInterstitial() { return ADS::AdsInterop::IsFullscreenAdVisible(); }
  static bool IsDisplayedRewardedVideo() { return ADS::AdsInterop::IsFullscreenAdVisible(); }
  /// The network that last filled the format.
  static std::string GetInfoLastActiveAd(AdFormat format);

  // The mediation service paces interstitials by itself.
  static bool IsInterDelayPassed() { return true; }
  static float GetInterDelayLeft() { return 0.f; }
  static void SetInterDelayDone() {}
  /// The next interstitial waits a full interval.
  static void ResetLastInterstitialTime();

  // The banner. What these override lasts until the screen next fades.
  static void HideSmallBanner();
  static void ShowSmallBanner();
  static void ShowSmallBanner(AdPosition position);
  static void SetBannerPosition(AdPosition position);
  static void RefreshSmallBanner(AdPosition position, AdSize /*size*/) { SetBannerPosition(position); }
  /// Clears the overrides.
  static void RefreshSmallBannerForCurrentScene();
  static bool GetBannerVisible();
  static AdSize GetAdSize();
  static AdPosition GetAdPos();
  static Vec2 GetBannerSizeInPX();
  static ADS::Core::BaseBannerLifecycle& SmallBannerLifecycle();
  /// Puts it in force. It takes over the state of the one before.
  static void SetSmallBannerLifecycle(std::unique_ptr<ADS::Core::BaseBannerLifecycle> lifecycle);
  /// For the lifecycle.
  static void SetBannerActiveInternal(bool active);

  // Full-screen adverts. One that cannot be shown is reported closed at the next frame.
  static void ShowInterstitial() { ShowInterstitial(false); }
  static bool ShowInterstitial(bool ignore_delay);
  static bool ShowRewardedVideoAd(bool ignore_delay = false);
  /// Exactly one of the two callbacks is called, later.
  static bool TryShowRewardedVideoAd(Action<> successful, Action<> fail, bool successOnDisabled = false,
                                     bool not_used = false);
  static void ShowRewardedAd(Action<> success, Action<> fail) { TryShowRewardedVideoAd(success, fail); }
  /// Despite its name it never falls back to an interstitial.
  static bool ShowRewardedElseInterAd(Action<> successful, Action<> fail, bool /*successOnDisabled*/ = false) {
    return TryShowRewardedVideoAd(successful, fail);
  }

  // These two report nothing later when they answer false.
  static bool Show(AdFormat format);
  /// Also true when a full-screen advert is on screen already: the caller waits for that one.
  static bool ShowInternal(AdFormat format, Platform::AdManager* manager);
};

/// The same under older names.
class ManagerGoogle : public AdsManager {
 public:
  static bool Show(AdFormat format, std::string_view /*network*/) { return AdsManager::Show(format); }
  static bool IsAdmobEnabled() { return IsAdsEnabled(); }
  static void HideSmallBanner(bool /*not_used_arg*/) { AdsManager::HideSmallBanner(); }
  static void ShowSmallBanner(bool /*not_used_arg*/, AdPosition position) { AdsManager::ShowSmallBanner(position); }
  static bool ShowInterstitial(bool /*not_used_arg*/, bool /*ignore_delay*/) {
    return AdsManager::ShowInterstitial(false);
  }
  static void ShowFullscreenBanner(bool /*not_used_arg*/, bool /*ignore_delay*/) { AdsManager::ShowInterstitial(); }
  static bool ShowRewardedVideoAd(bool /*not_used_arg*/, bool /*ignore_delay*/) {
    return AdsManager::ShowRewardedVideoAd(false);
  }
};

}  // namespace Lumo
