/*
 * Sends requests for full-screen adverts through ShowInternal and passes the service's events back
 * to the callers that wait. Showing one raises the shared full-screen flag, and its close or
 * failure lowers it. Rewarded callers wait in a pair of one-time events: completion fires the
 * success side, while an end without completion fires the fail side. ShowInterstitial and
 * ShowRewardedVideoAd answer a request that could not be shown by queuing the ordinary closed
 * callback for the next frame. The managers stay null until CreateManager has succeeded.
 */
#include "framework/engagement/ads/ads_manager.h"

#include "framework/core/deferred/delayed_call_handler.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/settings/awake_static.h"
#include "framework/engagement/ads/banner_lifecycle.h"
#include "framework/engagement/ads/last_page_ad.h"
#include "framework/engagement/ads/revenue_level_analytics.h"
#include "platform/preferences.h"

namespace Lumo {
namespace {

using namespace ADS;
using Platform::AdEvent;
using Platform::Adverts;

/// The set-up is heavy on a phone, so it lets the first scenes load first.
constexpr float kSetUpDelaySeconds = 5.f;
constexpr int kPromoManagerIndex = 1;

// These hold the addresses of objects the service returns by reference, so nothing here deletes
// them.
Platform::AdManager* current = nullptr;
Platform::AdManager* promo = nullptr;
Platform::AdBannerView* bannerView = nullptr;
AdSize bannerSize = AdSize::None;

// Several requests may wait for the same advert. Each outcome empties both lists, so no callback
// is carried over to a later advert.
SafeEvent<> rewardedSuccessfulOnceEvent;
SafeEvent<> rewardedFailOnceEvent;
bool isInterstitialOnScreen = false;
/// A rewarded request came during an interstitial, which will never reward it.
bool isRewardBlocked = false;

void Note(std::string_view message) { LumoDebugExtensions::Log(LumoDebug::ADS, message); }

/// The first three kinds have the bits of the three formats.
AdTypeFlags KindsOf(Platform::AdFormats formats) { return static_cast<AdTypeFlags>(formats); }

// The names follow the order of the bits, starting at 1: the value 5 gives "Small, Rewarded". A
// new kind has to be inserted at the place of its bit.
std::string NamesOf(AdTypeFlags kinds) {
  if (kinds == AdTypeFlags::None) return "None";
  if (kinds == AdTypeFlags::Everything) return "Everything";
  std::string names;
  unsigned bit = 1;
  for (const std::string_view name : {"Small", "Interstitial", "Rewarded", "Native", "MediumRectangle"}) {
    if (static_cast<unsigned>(kinds) & bit) names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
    bit <<= 1;
  }
  return names;
}

std::string LastNetworkKey(AdFormat format) {
  return fmt::format("{}{}", AdsManager::lastNetworkPrefs, NameOf(format));
}

// After a completed reward both lists are already empty, so a close that follows calls no fail
// callback. Without a completion, the waiting requests fail here.
void EndRewardedRequests() {
  rewardedFailOnceEvent.InvokeAndClear();
  rewardedSuccessfulOnceEvent.Clear();
  AdsManager::OnRewardedClosed.Invoke();
}

void CallbackRewardCompleted() {
  Note("Callback Rewarded Ad Completed");
  rewardedSuccessfulOnceEvent.InvokeAndClear();
  rewardedFailOnceEvent.Clear();
  AdsManager::OnRewardedComplete.Invoke();
}

void CallbackRewardClosed() {
  Note("Callback Rewarded Ad Closed");
  // A rewarded advert counts towards the pacing too: the interstitial interval starts again when
  // it closes.
  AdsManager::ResetLastInterstitialTime();
  EndRewardedRequests();
  // Lowered last, so whoever waits for the flag continues after the fail callbacks and
  // OnRewardedClosed have run.
  AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackRewardFail(const std::string& error) {
  LumoDebugExtensions::Warning(LumoDebug::ADS, "Rewarded Ad Failed to Show: " + error);
  AdsInterop::SetFullscreenAdVisible(false);
  EndRewardedRequests();
}

void ClearInterstitial() {
  isInterstitialOnScreen = false;
  AdsInterop::SetFullscreenAdVisible(false);
  // A rewarded request made during the interstitial gets no event of its own, so it is ended here
  // as failed. The exchange resets the mark first, so it is answered once.
  if (std::exchange(isRewardBlocked, false)) EndRewardedRequests();
}

// Also queued by ShowInterstitial when nothing could be shown, so listeners get the same event in
// both cases.
void CallbackInterstitialClosed() {
  Note("Callback Interstitial Ad Closed");
  AdsManager::OnInterstitialClosed.Invoke();
  ClearInterstitial();
}

void CallbackInterstitialFail(const std::string& error) {
  LumoDebugExtensions::Warning(LumoDebug::ADS, "Interstitial Ad Failed to Show: " + error);
  ClearInterstitial();
  AdsManager::OnInterstitialClosed.Invoke();
}

void CallbackSaveImpression(const Platform::AdImpression& impression) {
  // The creative is added in brackets only when there is one: network "N" with creative "7" is
  // stored as "N(7)", without it as "N".
  const std::string creative = impression.creativeId.empty() ? "" : "(" + impression.creativeId + ")";
  Platform::Preferences::SetString(LastNetworkKey(impression.format), impression.network + creative);
  RevenueLevelAnalytics::Collect(impression);
}

void OnInterstitialEvent(const AdEvent& event) {
  // The promo manager calls this directly, without the sorting by format that OnMainManagerEvent
  // does, so the check is needed here.
  if (event.format != AdFormat::Interstitial) return;
  if (event.kind == AdEvent::Kind::FailedToShow) CallbackInterstitialFail(event.error);
  if (event.kind == AdEvent::Kind::Closed) CallbackInterstitialClosed();
}

void OnRewardedEvent(const AdEvent& event) {
  if (event.kind == AdEvent::Kind::FailedToShow) CallbackRewardFail(event.error);
  if (event.kind == AdEvent::Kind::Completed) CallbackRewardCompleted();
  if (event.kind == AdEvent::Kind::Closed) CallbackRewardClosed();
}

void OnBannerEvent(const AdEvent& event) {
  if (event.kind == AdEvent::Kind::Impression) Note("Callback Banner Ad Shown");
  if (event.kind == AdEvent::Kind::FailedToLoad || event.kind == AdEvent::Kind::FailedToShow) {
    Note("Callback Banner Ad Failed to Show with error: " + event.error);
  }
}

void OnMainManagerEvent(const AdEvent& event) {
  switch (event.format) {
    case AdFormat::Banner: OnBannerEvent(event); break;
    case AdFormat::Interstitial: OnInterstitialEvent(event); break;
    case AdFormat::Rewarded: OnRewardedEvent(event); break;
  }
  // Impressions of all three formats are recorded, but only those of the main manager, since the
  // promo manager has a different listener.
  if (event.kind == AdEvent::Kind::Impression) CallbackSaveImpression(event.impression);
}

// Relies on `current` being set, which holds because CreateManager subscribes it only after the
// manager was built. The formats are switched before OnAdsEnabled fires, so its listeners find the
// new state in IsAdsProcessing.
void CallEnabledAdsChanged(AdTypeFlags flags) {
  Note("Call Enabled Ads Changed to " + NamesOf(flags));
  for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    current->SetEnabled(format, (flags & KindsOf(FormatBit(format))) != AdTypeFlags::None);
  }
  AdsManager::OnAdsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute) {
  Note(fmt::format("Call Mute Sounds Changed to {}", mute ? "True" : "False"));
  Adverts::Get().Settings().mutedSounds = mute;
}

void Configure(Platform::AdSettings& settings) {
  AdsManager::ResetLastInterstitialTime();
  settings.eventsOnMainThread = true;
  settings.analyticsCollection = true;
  settings.interstitialsWhenVideoCostsLess = true;
  settings.consent = Platform::AdConsent::Denied;
  // Given a size, the service would make a banner of its own.
  const AdSize configured = std::exchange(settings.bannerSize, AdSize::None);
  // CreateManager can run again after a failure, and by then the setting has been emptied by the
  // exchange. The size kept from the first run therefore wins; AdSize::Banner is used when none
  // was configured.
  if (bannerSize == AdSize::None) bannerSize = configured == AdSize::None ? AdSize::Banner : configured;
}

/// Null after a failure, which is logged.
Platform::AdManager* BuildMainManager(const Platform::AdSettings& settings, AdTypeFlags kinds) {
  // Configure has set the consent to Denied, so tracking is reported as "1" only if the setting
  // was changed to Accepted between that call and this one.
  const bool mayTrack = settings.consent == Platform::AdConsent::Accepted;
  try {
    return &Adverts::Get().Initialize({
        .formats = static_cast<Platform::AdFormats>(kinds) & settings.allowedFormats,
        .extras = {{std::string(Platform::partnerDataProcessingExtra), "LDU_1_1000"},
                   {std::string(Platform::partnerAdvertiserTrackingExtra), mayTrack ? "1" : "0"}},
    });
  } catch (const Platform::AdsNotSupported& failure) {
    LumoDebugExtensions::Error(LumoDebug::ADS, failure.what());
  } catch (const std::exception& failure) {
    LumoDebugExtensions::Exception(LumoDebug::ADS, "Initialization", failure);
  }
  return nullptr;
}

}  // namespace

void AdsManager::AwakeManager() {
  AwakeStatic::Done();
  LumoDebugExtensions::SetEnabled(LumoDebug::ADS, Adverts::Get().Settings().debugMode);
  // Until the delay is over there is no manager, so an interstitial requested earlier is not shown
  // and is reported closed at the next frame.
  DelayedCallHandler::DelayedCallScaled(&CreateManager, kSetUpDelaySeconds, true);
}

void AdsManager::CreateManager() {
  // Once the set-up has succeeded, further calls do nothing, which keeps the listeners from being
  // added twice.
  if (current) return;
  Platform::AdSettings& settings = Adverts::Get().Settings();
  Configure(settings);
  const AdTypeFlags kinds = AdsInterop::InitAndGetAd(KindsOf(settings.allowedFormats), AdTypeFlags::None);
  current = BuildMainManager(settings, kinds);
  // Must come before the subscriptions below, whose handlers use `current`. As it stays null after
  // a failure, a later call tries again.
  if (!current) return;

  AdsInterop::OnEnabledAdsChanged.Add(&CallEnabledAdsChanged);
  AdsInterop::OnMuteSoundsChanged.Add(&CallMuteSoundsChanged);
  bannerView = &current->BannerView(bannerSize);
  current->AddListener(&OnMainManagerEvent);
  current->SetReturnToAppAds(true);
  RevenueLevelAnalytics::Init();
  if (kinds != AdTypeFlags::None && !current->IsTestAdMode()) LastPageAd::Init();
  SmallBannerLifecycle().RestoreImpression();

  // Index 1 exists only with at least two ids, hence the comparison with the size.
  if (kinds == AdTypeFlags::None && std::ssize(settings.managerIds) > kPromoManagerIndex) {
    promo =
        &Adverts::Get().Initialize({.managerIndex = kPromoManagerIndex, .formats = FormatBit(AdFormat::Interstitial)});
    promo->AddListener(&OnInterstitialEvent);
  }
}

Platform::AdManager* AdsManager::Current() { return current; }

Platform::AdBannerView* AdsManager::BannerView() { return bannerView; }

Platform::AdManager* AdsManager::Promo() { return promo; }

bool AdsManager::IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }

// Removes the enabled kinds from the requested ones and expects nothing to be left. Asking for
// Small and Rewarded while only Small is enabled leaves Rewarded, so the answer is false; asking
// for None is true.
bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return (types & ~AdsInterop::EnabledAds()) == AdTypeFlags::None; }

bool AdsManager::IsAdsProcessing(AdFormat format) { return current && current->IsEnabled(format); }

bool AdsManager::IsAdReady(AdFormat format) {
  // Matches ShowInternal, which grants the reward without an advert while the kind is off. It
  // comes before the manager check because that path needs no manager.
  if (format == AdFormat::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
  return current && current->IsReady(format);
}

// Reads what CallbackSaveImpression stored in the preferences, so it needs no manager and can
// answer before the set-up.
std::string AdsManager::GetInfoLastActiveAd(AdFormat format) {
  return Platform::Preferences::GetString(LastNetworkKey(format));
}

void AdsManager::ResetLastInterstitialTime() { Adverts::Get().RestartInterstitialInterval(); }

bool AdsManager::ShowInterstitial(bool /*ignore_delay*/) {
  if (ShowInternal(AdFormat::Interstitial, current)) return true;
  NextFrameCall::Add(&CallbackInterstitialClosed);
  return false;
}

bool AdsManager::ShowRewardedVideoAd(bool /*ignore_delay*/) {
  if (ShowInternal(AdFormat::Rewarded, current)) return true;
  // The delay matters to TryShowRewardedVideoAd, which adds its fail callback only after this
  // returns. Called at once, the closed callback would find the list without it.
  NextFrameCall::Add(&CallbackRewardClosed);
  return false;
}

bool AdsManager::TryShowRewardedVideoAd(Action<> successful, Action<> fail, bool /*successOnDisabled*/,
                                        bool /*not_used*/) {
  bool isShown = true;
  if (AdsInterop::IsFullscreenAdVisible()) {
    LumoDebugExtensions::Warning(LumoDebug::ADS, "Rewarded video ad already displayed, subscribed to current shown.");
    // A rewarded advert on screen will answer the new callbacks by its own events. An interstitial
    // will not, so the mark tells ClearInterstitial to fail them when it ends.
    isRewardBlocked = isInterstitialOnScreen;
  } else {
    isShown = ShowRewardedVideoAd();
  }
  // After a refusal only the fail callback is kept, because the queued close can lead to no
  // reward.
  if (isShown) rewardedSuccessfulOnceEvent.Add(std::move(successful));
  rewardedFailOnceEvent.Add(std::move(fail));
  return isShown;
}

bool AdsManager::Show(AdFormat format) {
  if (format != AdFormat::Banner) return ShowInternal(format, current);
  ShowSmallBanner();
  return true;
}

// The order of the checks decides the answer: an advert already on screen comes first, then the
// rewarded kind being off, and only then the state of the manager. So a rewarded request during an
// interstitial waits for it and fails, even while rewarded adverts are off.
bool AdsManager::ShowInternal(AdFormat format, Platform::AdManager* manager) {
  const bool isRewarded = format == AdFormat::Rewarded;
  if (!isRewarded && format != AdFormat::Interstitial) return false;
  const std::string_view name = NameOf(format);
  if (AdsInterop::IsFullscreenAdVisible()) {
    LumoDebugExtensions::Error(LumoDebug::ADS, fmt::format("Show {} failed: Fullscreen Ad already visible", name));
    if (isRewarded) isRewardBlocked = isInterstitialOnScreen;
    return true;
  }
  if (isRewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
    Note("Rewarded ads are off, so the request succeeds");
    // Completion has to run before the close: it fires the success callbacks and empties the fail
    // list. In the other order the close would report the request as failed.
    NextFrameCall::Add(&CallbackRewardCompleted);
    NextFrameCall::Add(&CallbackRewardClosed);
    return true;
  }
  if (!manager) {
    LumoDebugExtensions::Error(LumoDebug::ADS, fmt::format("Show {} failed: Ads Manager bridge not created", name));
    return false;
  }
  if (!manager->IsReady(format)) {
    Note(fmt::format("Show {} failed. Ad not ready.", name));
    return false;
  }
  // Both marks are set before the shown event and before Show, so listeners see an advert on
  // screen, and a failure reported from within Show is not overwritten afterwards.
  isInterstitialOnScreen = !isRewarded;
  AdsInterop::SetFullscreenAdVisible(true);
  (isRewarded ? OnRewardedShown : OnInterstitialShown).Invoke();
  Note(fmt::format("Call Show {}", name));
  manager->Show(format);
  return true;
}

}  // namespace Lumo
