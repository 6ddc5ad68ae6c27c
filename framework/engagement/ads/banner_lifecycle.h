#pragma once

#include <limits>
#include <optional>
#include <string>
#include <typeinfo>

#include "framework/core/interface/views/ordered_views_manager.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/core/scenes/offers/scene_offer.h"
#include "framework/engagement/ads/ads_manager.h"

namespace Lumo::ADS {
namespace Core {

/// Decides whether and where the banner shows in the active scene. The banner is the lowest of the ordered views, so
/// any other hides it. Give a lifecycle to `AdsManager::SetSmallBannerLifecycle` to put it in force.
class BaseBannerLifecycle : public IFadeCallbackReceiver, public IOrderedView {
 public:
  // These override the scene's rule until the next fade begins. Given during a fade, they wait for its end.
  void Show();
  void Hide();
  void SetPositionInternal(AdPosition position);
  /// Clears the overrides.
  void RefreshForCurrentScene();
  /// Applies the active scene's rule.
  void RestoreImpression();
  bool IsVisible() const { return _visibleNow; }

  /// Takes the place of the lifecycle that was in force.
  void TakeOver(const BaseBannerLifecycle& previous);

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  void OnVisibilityChanged(bool visible) override;

  virtual bool IsVisibleOnScene(const std::string& /*scene_name*/) const { return true; }
  virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
  virtual AdPosition GetPositionOnScene(const std::string& /*scene_name*/) const { return AdPosition::BottomCenter; }
  /// `Undefined` hides the banner during a fade.
  virtual AdPosition GetPositionOnScreenFade() const { return AdPosition::Undefined; }

  /// Lifecycles of one class are equal.
  bool operator==(const BaseBannerLifecycle& other) const { return typeid(*this) == typeid(other); }
  std::size_t GetHashCode() const { return typeid(*this).hash_code(); }

 private:
  void ClearOverrides();
  void ShowInternal();
  void HideInternal();
  bool IsAllowedToShow() const;

  std::optional<bool> _visibleByAPI;
  AdPosition _positionByAPI = AdPosition::Undefined;
  bool _visibleNow = false;
  bool _shouldVisible = false;
  bool _screenIsFaded = false;
};

/// In force until the game brings its own.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

}  // namespace Core

/// The game's lifecycle: no banner on its menus.
class SmallBannerLifecycle final : public Core::SmallBannerAdLifecycle {
 public:
  /// Load-time hook.
  static void StaticAwake();

  bool IsVisibleOnScene(const std::string& scene_name) const override;

  SceneNames not_allowed_scenes = {"MainMenu", "RateMeScene", "ShopGarage"};
};

}  // namespace Lumo::ADS
