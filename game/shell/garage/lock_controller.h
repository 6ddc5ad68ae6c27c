#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class Animator;
class MeshRenderer;
class Rigidbody;

namespace ShopGarage {
class CarModel;
}

/// A padlock on a car of the garage. Opened, it lifts its ring, glows hot and bursts into pieces.
class LockController final : public Component {
 public:
  struct Setup {
    Ref<ShopGarage::CarModel> model;
    Ref<Transform> lockBase;
    Ref<Transform> lockRing;
    /// Each of its children has a collider, a rigid body and a mesh renderer.
    Ref<Transform> piecesHolder;
    float explosionForce = 200.f;
    float explosionRadius = 3.f;
    MaterialPtr lockMaterial;
    Color heatColor{0.8f, 0.2f, 0.03f};
    AudioClipPtr unlockSound;
  };
  explicit LockController(Setup setup) : _setup(std::move(setup)) {}

  Ref<ShopGarage::CarModel> model() const { return _setup.model; }
  /// Does nothing unless the padlock is closed and whole.
  void AnimateExplosion();
  /// Closes the padlock.
  void Refresh();

  // The steps that follow the burst.
  void EnableGravity();
  void DisableCollisions();
  void DisableParts();

 private:
  /// Where a part belongs under its parent.
  struct Place {
    Place() = default;
    explicit Place(const Transform& part) : position(part.LocalPosition()), rotation(part.LocalRotation()) {}
    void PutBack(Transform& part) const { part.SetLocalPosition(position).SetLocalRotation(rotation); }

    Vec3 position = kZero;
    Quat rotation = kNoRotation;
  };
  struct Piece {
    Ref<Rigidbody> body;
    Place place;
  };

  void Awake() override;
  void Start() override;

  bool HasAllParts() const;
  void Wear(const MaterialPtr& material);
  Routine Open();
  Routine ShiftGlow(Color goal, float seconds, float rate);
  void Burst();

  /// Worn by all padlocks while they are cold, so that they are drawn together.
  static inline MaterialPtr _sharedMaterial;

  Setup _setup;
  Ref<Animator> _animator;
  std::vector<Ref<MeshRenderer>> _renderers;
  Place _ringPlace;
  std::vector<Piece> _pieces;
  bool _ready = false;
};
