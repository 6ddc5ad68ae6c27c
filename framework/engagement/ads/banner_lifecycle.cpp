/*
 * Turns scene rules, overrides, screen fades and competing views into one decision: whether the
 * banner is active. Outside a fade, showing takes two steps: ShowInternal records the wish and
 * registers with OrderedViewsManager, and OnVisibilityChanged then activates the view. Hiding acts
 * at once. A fade begins by dropping the overrides and ends in RestoreImpression, which applies
 * the rule of the scene that is active by then.
 */
#include "framework/engagement/ads/banner_lifecycle.h"

#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/awake_static.h"
#include "platform/device.h"

namespace Lumo::ADS {
namespace Core {
namespace {

void Note(std::string_view message) { LumoDebugExtensions::Log(LumoDebug::ADS, message); }

void MoveBanner(AdPosition position) {
  if (AdsManager::BannerView()) AdsManager::BannerView()->SetPosition(position);
}

/// Empty when nothing stands in the way.
std::string_view Obstacle() {
  if (!Platform::Device().IsMobile()) return "current runtime platform not supported!";
  if (!AdsManager::BannerView()) return "mediation Ad view not created yet.";
  if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return "mediation manager is disabled!";
  return {};
}

}  // namespace

// _visibleNow comes along so that a banner already on screen is not announced again:
// OnVisibilityChanged(true) then changes nothing. The old lifecycle leaves the ordered views
// before the new one enters.
void BaseBannerLifecycle::TakeOver(const BaseBannerLifecycle& previous) {
  _visibleNow = previous._visibleNow;
  _shouldVisible = previous._shouldVisible;
  _visibleByAPI = previous._visibleByAPI;
  _positionByAPI = previous._positionByAPI;
  OrderedViewsManager::RemoveView(&previous);
  if (_shouldVisible) ShowInternal();
}

void BaseBannerLifecycle::Show() {
  _visibleByAPI = true;
  Note("Force show banner until end of scene");
  if (!_screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
  _visibleByAPI = false;
  Note("Force hide banner until end of scene");
  if (!_screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(AdPosition position) {
  _positionByAPI = position;
  Note(fmt::format("Force change banner position to {} until end of scene", NameOf(position)));
  if (!_screenIsFaded) MoveBanner(position);
}

// During a fade only the overrides go: RestoreImpression returns early, and
// OnScreenBecameFullyVisible calls it again later.
void BaseBannerLifecycle::RefreshForCurrentScene() {
  ClearOverrides();
  RestoreImpression();
}

void BaseBannerLifecycle::ClearOverrides() {
  _visibleByAPI.reset();
  _positionByAPI = AdPosition::Undefined;
}

void BaseBannerLifecycle::RestoreImpression() {
  if (_screenIsFaded) return;
  const std::string scene = SceneLoaderBase::GetCurrentSceneName();
  // An override beats the scene: after Show() even a listed scene such as MainMenu gets the
  // banner, and after Hide() an allowed one does not. With no override, the zero scene has no
  // banner whatever IsVisibleOnScene says.
  if (!_visibleByAPI.value_or(scene != SceneLoaderBase::zero_scene && IsVisibleOnScene(scene))) {
    Note(_visibleByAPI.has_value() ? "Banner not visible: lifecycle is overridden until end of scene."
                                   : "Banner not visible: Scene " + scene + " in lifecycle black list");
    return HideInternal();
  }
  AdPosition position = _positionByAPI;
  // Without a scene name there is no rule to ask, so the banner stays where it is.
  if (position == AdPosition::Undefined) position = scene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
  Note(fmt::format("Banner can be visible with position {}", NameOf(position)));
  MoveBanner(position);
  ShowInternal();
}

void BaseBannerLifecycle::ShowInternal() {
  _shouldVisible = true;
  if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
  // Both flags fall before RemoveView, so a visibility callback during it would be ignored, and
  // before SetBannerActiveInternal, whose listeners read IsVisible.
  _visibleNow = false;
  _shouldVisible = false;
  OrderedViewsManager::RemoveView(this);
  AdsManager::SetBannerActiveInternal(false);
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
  // A lifecycle that has been replaced may still be called, but it must not put itself back among
  // the ordered views.
  if (this != &AdsManager::SmallBannerLifecycle()) return false;
  const std::string_view obstacle = Obstacle();
  if (!obstacle.empty()) Note(fmt::format("Banner not visible: {}", obstacle));
  return obstacle.empty();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  if (!_shouldVisible || visible == _visibleNow) return;
  if (!AdsManager::BannerView())
    return LumoDebugExtensions::Warning(LumoDebug::ADS,
                                        "Banner requested to show, but mediation Ad view not created yet.");
  _visibleNow = visible;
  Note(visible ? "Banner request to show mediation View" : "Banner not visible: found view with higher order");
  AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  // Cleared as the fade begins, not as it ends, so that a Show() or Hide() made while the screen
  // is dark survives for the next scene.
  ClearOverrides();
  _screenIsFaded = true;
  const AdPosition position = GetPositionOnScreenFade();
  if (position == AdPosition::Undefined) {
    Note("Banner Hidden on screen began to get dark");
    HideInternal();
  } else if (IsAllowedToShow()) {
    MoveBanner(position);
    AdsManager::SetBannerActiveInternal(true);
  }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
  _screenIsFaded = false;
  RestoreImpression();
}

}  // namespace Core

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  AdsManager::SetSmallBannerLifecycle(std::make_unique<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
  return !not_allowed_scenes.contains(scene_name) && SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

}  // namespace Lumo::ADS
