#pragma once

#include <array>

#include "engine/scene/component.h"

/// Works a steam locomotive's wheels, the children "wheelL1", "wheelL2", "wheelR1" and "wheelR2", and its rods, "lodL1"
/// to "lodR3", if it has any.
class locomotiveController final : public Component {
 public:
  /// In degrees per second.
  float speed = 500.f;
  bool useLod = true;

 private:
  struct Rod {
    Ref<Transform> part;
    Vec3 rest;
  };
  using Rods = std::array<Rod, 3>;

  void Start() override;
  void Update() override;

  Rods FindRods(char side) const;
  void MoveRods(const Rods& rods) const;

  Rods lods_right;
  Rods lods_left;
  /// The left pair first.
  std::array<Ref<Transform>, 4> wheels;
  /// The cranks' angle.
  float deg = 0.f;
};
