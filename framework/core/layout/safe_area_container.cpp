/*
 * Turns the device's insets into a pixel rectangle, and that into world points or the anchors of a
 * RectTransform. The member Refresh runs on waking and on each update, and passes the area to the
 * static one only when it differs from the last one applied.
 */
#include "framework/core/layout/safe_area_container.h"

#include "engine/render/screen.h"
#include "framework/core/layout/get_screen.h"
#include "platform/device.h"

namespace Lumo {

Rect SafeAreaContainer::SafeArea() {
  const Platform::SafeInsets& insets = Platform::Device().safeInsets;
  const Vec2 corner(insets.left, insets.bottom);
  // The second value is a size, not a corner: a 1000 by 2000 screen with insets of 100 below and
  // 150 above gives 1000 by 1750 at (0, 100).
  return {corner, Screen::Size() - corner - Vec2(insets.right, insets.top)};
}

Vec3 SafeAreaContainer::MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(Vec3(SafeArea().position, 0.f)); }

Vec3 SafeAreaContainer::MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(Vec3(SafeArea().Max(), 0.f)); }

Vec3 SafeAreaContainer::CenterSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(Vec3(SafeArea().Centre(), 0.f)); }

void SafeAreaContainer::Refresh(Rect safeArea, RectTransform& rect, bool ignoreX, bool ignoreY) {
  // The screen is never smaller than a pixel.
  const Vec2 min = safeArea.position / Screen::Size();
  const Vec2 max = safeArea.Max() / Screen::Size();
  // Anchors are fractions of the parent, so that example gives 0.05 to 0.925 vertically. An
  // ignored axis spans the whole parent.
  rect.SetAnchors({ignoreX ? 0.f : min.x, ignoreY ? 0.f : min.y}, {ignoreX ? 1.f : max.x, ignoreY ? 1.f : max.y});
}

void SafeAreaContainer::Refresh() {
  const Rect safeArea = SafeArea();
  // Without a container each update ends here, so the error in Awake is logged just once.
  if (!_container || safeArea == _lastSafeArea) return;
  _lastSafeArea = safeArea;
  Refresh(safeArea, *_container, _setup.ignoreX, _setup.ignoreY);
}

void SafeAreaContainer::Awake() {
  _container = gameObject.Get<RectTransform>();
  if (!_container) Log::Error("Cannot apply safe area - no RectTransform found on {}", gameObject.Name());
  Refresh();
}

}  // namespace Lumo
