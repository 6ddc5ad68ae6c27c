#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "game/world/traffic/agent.h"

class MeshRenderer;

namespace Wexo {

namespace Traffic {
class NavConnection;
class NavSection;
}  // namespace Traffic

/// A vehicle of the city's traffic. It picks its way at random from connection to connection, and goes back to its pool
/// soon after it has left the screen.
class Vehicle : public Agent {
 public:
  struct Setup {
    Agent::Setup agent{.type = Traffic::TrafficType::Vehicle};
    Ref<MeshRenderer> carMesh;
    /// Shown, and faded, during a crash: each vehicle needs its own.
    MaterialPtr tempMat;
    /// Where the look ahead starts, and the layers that it sees.
    Ref<Transform> front;
    LayerMask blockingLayers = Physics::kDefaultLayers;
    /// Those of the blocking layers whose tagged boxes it never drives into, not even when its front already lies
    /// inside one, where the look ahead cannot see it (a car that pulled in just ahead of it).
    LayerMask keepOutLayers = 0;
    float blockedDistance = 0.25f;
    std::vector<Ref<Transform>> wheelTransforms;
    float wheelSpeedMultiplier = 1.f;
  };
  explicit Vehicle(Setup setup)
      : Agent(setup.agent), blockedDistance(setup.blockedDistance), _setup(std::move(setup)) {}

  /// Sets it going from where it stands.
  virtual void Initialize(Traffic::NavSection& navSection, Traffic::NavConnection& destination);
  virtual void RegisterVehicle(Traffic::NavSection& section, bool isAdd);
  bool CheckStop() const override { return _blocked || isWaiting; }
  void Deactivate() override;

  /// It hops out of the way, and then stands for the rest of this use; or, when it would come down in a box that it
  /// keeps out of, it switches itself off at the top of the hop.
  void HitVehicle(Vec3 collision);
  bool IsCrashed() const { return _isCrashed; }

  /// It stops so far before anything tagged "Unit" or "Gib".
  float blockedDistance;

 protected:
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void VisibleHandler_OnBecameVisibleEvent() override;
  void VisibleHandler_OnBecameInVisibleEvent() override;
  Routine DeactivateUnseen();

  void EnterSection(Traffic::NavSection& section);
  void HeadFor(Ref<Traffic::NavConnection> connection);
  bool IsBlocked() const;
  bool IsFrontInsideKeptOut() const;
  bool IsKeptOut(Vec3 centre, Vec3 halfExtents) const;
  /// Whether its body, back on the ground, would lie in a box that it keeps out of.
  bool WouldLandInKeptOut(float ground) const;
  void SpinWheels();
  void PlayCrash();
  void UndoCrash();
  void RestoreMaterial();

  Setup _setup;
  Ref<Traffic::NavSection> _currentNavSection;
  Ref<Traffic::NavConnection> _currentOutConnection;
  /// Those that list it. A train is on several at once.
  std::vector<Ref<Traffic::NavSection>> _occupiedSections;
  std::optional<MaterialPtr> _defaultMaterial;
  RoutineHandle _ieDeactivate;
  Sequence _sequence;
  /// Kept from use to use.
  Vec3 _lastHitPos = kZero;
  float _rotationWheelsTime = 0.f;
  bool _blocked = false;
  bool _isCrashed = false;
};

}  // namespace Wexo
