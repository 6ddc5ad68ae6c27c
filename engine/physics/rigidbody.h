#pragma once

#include <memory>

#include "engine/scene/component.h"

/// Lets an object fly and tumble, shaped like its collider's box. Free bodies bounce off each other only.
/// Contacts need no rigid body.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// A kinematic body, as every new one is, stays where its transform is put.
  void SetKinematic(bool kinematic);
  void SetUseGravity(bool useGravity);
  /// One that is not solid passes through the others.
  void SetSolid(bool solid);

  /// Pushes a free body of unit mass away from `centre` for one physics step, less with distance and not at all beyond
  /// `radius`.
  void AddExplosionForce(float force, Vec3 centre, float radius);

  /// For `Physics::Step`.
  static void StepAll();

 private:
  struct Body;

  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }
  void Refresh();

  std::unique_ptr<Body> _body;
  bool _isKinematic = true;
  bool _useGravity = true;
  bool _isSolid = true;
};
