#pragma once

#include <array>
#include <deque>

#include "engine/scene/component.h"

namespace Wexo {

/// Carries an agent through the points that it is sent to, in smooth curves and facing the way it goes. A new point is
/// approached from the one before, so a vehicle that is told early of a turn does not cut the corner.
class LaneFollower final : public Component {
 public:
  /// In units per second squared.
  explicit LaneFollower(float acceleration = 8.f) : _acceleration(acceleration) {}

  /// To arrive facing along `heading`.
  void SetDestination(Vec3 point, Vec3 heading);
  /// In a straight line.
  void SetDestination(Vec3 point);
  /// Forgets every point. Being switched off does the same.
  void ResetPath();
  /// Stands still in this frame and keeps the points. Afterwards it gathers speed anew.
  void Halt() { _isHalted = true; }

  Vec3 Velocity() const { return transform.Forward() * _currentSpeed; }

  /// What it speeds up to, in units per second.
  float speed = 0.f;

 private:
  /// A cubic curve.
  struct Leg {
    Vec3 PointAt(float t) const;
    Vec3 TangentAt(float t) const;

    std::array<Vec3, 4> points;
  };

  void OnDisable() override { ResetPath(); }
  void Animate() override;

  Vec3 LastPoint() const;
  void AddLeg(Vec3 departure, Vec3 point, Vec3 arrival);
  void Advance(float distance);

  float _acceleration;
  float _currentSpeed = 0.f;
  bool _isHalted = false;
  std::deque<Leg> _legs;
  /// Along the first leg, from 0 to 1.
  float _progress = 0.f;
};

}  // namespace Wexo
