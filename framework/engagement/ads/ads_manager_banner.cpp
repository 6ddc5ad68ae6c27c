/*
 * Keeps the one banner lifecycle in force and sends the show, hide, move and refresh calls through
 * it, while queries about size and position read the banner view itself. The default lifecycle is
 * created on first use, so the calls work before the game has set its own. Without a view the
 * queries answer with defaults, and activation is reported as hidden.
 */
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/engagement/ads/ads_manager.h"
#include "framework/engagement/ads/banner_lifecycle.h"

namespace Lumo {
namespace {

using ADS::Core::BaseBannerLifecycle;

std::unique_ptr<BaseBannerLifecycle> bannerLifecycle;

}  // namespace

BaseBannerLifecycle& AdsManager::SmallBannerLifecycle() {
  if (!bannerLifecycle) SetSmallBannerLifecycle(std::make_unique<ADS::Core::SmallBannerAdLifecycle>());
  return *bannerLifecycle;
}

void AdsManager::SetSmallBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle) {
  // The new lifecycle must be in place before TakeOver, which may show the banner: IsAllowedToShow
  // refuses any lifecycle but the one in force. The old one stays alive in previous until the end,
  // so it can still be unhooked and read.
  const auto previous = std::exchange(bannerLifecycle, std::move(lifecycle));
  if (previous) {
    ServiceFade::RemoveReceiver(*previous);
    bannerLifecycle->TakeOver(*previous);
  }
  ServiceFade::AddReceiver(*bannerLifecycle);
}

void AdsManager::HideSmallBanner() { SmallBannerLifecycle().Hide(); }

void AdsManager::ShowSmallBanner() { SmallBannerLifecycle().Show(); }

void AdsManager::ShowSmallBanner(AdPosition position) {
  SetBannerPosition(position);
  ShowSmallBanner();
}

void AdsManager::SetBannerPosition(AdPosition position) { SmallBannerLifecycle().SetPositionInternal(position); }

void AdsManager::RefreshSmallBannerForCurrentScene() { SmallBannerLifecycle().RefreshForCurrentScene(); }

bool AdsManager::GetBannerVisible() { return SmallBannerLifecycle().IsVisible(); }

ADS::AdSize AdsManager::GetAdSize() { return BannerView() ? BannerView()->Size() : AdSize::Banner; }

ADS::AdPosition AdsManager::GetAdPos() { return BannerView() ? BannerView()->Position() : AdPosition::BottomCenter; }

Vec2 AdsManager::GetBannerSizeInPX() {
  if (!BannerView()) return {};
  const auto [width, height] = BannerView()->SizeInPixels();
  return {width, height};
}

// Listeners are told before the view changes, so they should read the lifecycle's state rather
// than the view's.
void AdsManager::SetBannerActiveInternal(bool active) {
  (active && BannerView() ? OnBannerShown : OnBannerHidden).Invoke();
  if (BannerView()) BannerView()->SetActive(active);
}

}  // namespace Lumo
