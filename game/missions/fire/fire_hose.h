#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

class SteamParticleController;

/// The hose under the child's finger. Its water lands on whatever the camera sees behind the object's origin.
class FireHose final : public Component {
 public:
  struct Setup {
    Ref<Transform> cameraTransform;
    Ref<GameObject> waterParticleObject;
    Ref<GameObject> outOfwaterParticleObject;
    /// Windows and rescued animals.
    LayerMask widowLayer = Physics::kDefaultLayers;
    Ref<SteamParticleController> steamParticleController;
  };
  explicit FireHose(Setup setup) : _setup(setup), _isEnabled(gameObject.ActiveSelf()) {}

  /// Seconds from one water ray to the next.
  static constexpr float waterHitUpdateTime = 0.2f;

  /// Whether it sprays.
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active);
  /// Whether it is shown.
  bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool enabled);

  /// Leaves the sounds alone.
  void StopParticles();
  void RunOutOfWaterAnimation();

 private:
  /// One for each time that the water is turned on, so quick taps put a fire out sooner.
  Routine RaysastToWindow();
  void CastWater();

  Setup _setup;
  /// What the last ray found.
  std::optional<RayHit> _hit;
  bool _isActive = false;
  bool _isEnabled;
  /// Whether the last ray found a fire.
  bool _sucessfullHit = false;
};
