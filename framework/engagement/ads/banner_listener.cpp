/*
 * Passes the banner's pixel size and screen anchor to BannerUpdated when the listener is enabled
 * and again at each advert event, and lets a box collider follow them in world space. A subclass
 * only has to handle BannerUpdated; the subscriptions made in OnEnable are undone in OnDisable.
 */
#include "framework/engagement/ads/banner_listener.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/core/layout/get_screen.h"
#include "framework/engagement/ads/ads_manager.h"

namespace Lumo::ADS::Core {

Vec2 BannerListener::GetAnchor(AdPosition position) {
  switch (position) {
    case AdPosition::TopCenter: return {0.5f, 1.f};
    case AdPosition::TopLeft: return {0.f, 1.f};
    case AdPosition::TopRight: return {1.f, 1.f};
    case AdPosition::BottomCenter: return {0.5f, 0.f};
    case AdPosition::BottomRight: return {1.f, 0.f};
    // Any other position falls to the bottom left corner, {0, 0}.
    default: return {};
  }
}

void BannerListener::UpdateBannerPanel() {
  if (AdsManager::GetBannerVisible()) {
    BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
  } else {
    BannerUpdated({}, GetAnchor(AdPosition::BottomCenter));
  }
}

void BannerListener::OnEnable() {
  // Events raised while disabled were missed, so the current state is read at once.
  UpdateBannerPanel();
  AdsManager::OnAdsEnabled.Add({this, &BannerListener::OnAdsEnabled});
  AdsManager::OnBannerHidden.Add({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerShown.Add({this, &BannerListener::UpdateBannerPanel});
}

void BannerListener::OnDisable() {
  AdsManager::OnAdsEnabled.Remove({this, &BannerListener::OnAdsEnabled});
  AdsManager::OnBannerHidden.Remove({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerShown.Remove({this, &BannerListener::UpdateBannerPanel});
}

void BannerPannelCollider::Awake() {
  _collider = gameObject.Get<BoxCollider>();
  _camera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
  if (!_collider) return;
  // Subtracting the world point of pixel {0, 0} cancels the camera's position and leaves a length.
  const Vec2 extent = ToWorld(size) - ToWorld({});
  _collider->SetSize({extent + extent.y * _setup.margin, _collider->Size().z});
  // Shifts the box from the screen's edge inwards: with an extent of {6, 1} and the bottom centre
  // anchor {0.5, 0}, the centre is {0, 0.5}, half a banner height up.
  _collider->SetCentre({(0.5f - anchor) * extent, 0.f});
  transform.SetPosition({ToWorld(anchor * Screen::Size()), 0.f});
}

Vec2 BannerPannelCollider::ToWorld(Vec2 screenPoint) const {
  return _camera ? Vec2(_camera->ScreenToWorldPoint({screenPoint, 0.f})) : Vec2();
}

}  // namespace Lumo::ADS::Core
