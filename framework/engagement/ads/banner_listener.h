#pragma once

#include "engine/scene/component.h"
#include "platform/services/adverts.h"

class BoxCollider;
class Camera;

namespace Lumo::ADS::Core {

/// Follows the banner's rectangle while it is enabled.
class BannerListener : public Component {
 public:
  /// Where a banner at that position touches the screen's edge, in fractions of the screen.
  static Vec2 GetAnchor(Platform::AdPosition position);

  void UpdateBannerPanel();
  void OnAdsEnabled(bool /*enabled*/) { UpdateBannerPanel(); }

 protected:
  /// `size` is in pixels, and zero for a hidden banner.
  virtual void BannerUpdated(Vec2 /*size*/, Vec2 /*anchor*/) {}

  void OnEnable() override;
  void OnDisable() override;
};

/// Keeps its object's box collider over the banner, for a flat scene whose pieces must stay clear of it.
class BannerPannelCollider final : public BannerListener {
 public:
  struct Setup {
    /// A fraction of the banner's height, added to both width and height.
    float margin = 0.2f;
  };
  explicit BannerPannelCollider(Setup setup) : _setup(setup) {}

 private:
  void Awake() override;
  void BannerUpdated(Vec2 size, Vec2 anchor) override;
  Vec2 ToWorld(Vec2 screenPoint) const;

  Setup _setup;
  Ref<BoxCollider> _collider;
  Ref<Camera> _camera;
};

}  // namespace Lumo::ADS::Core
