#include "game/world/traffic/lane_follower.h"

namespace Wexo {

namespace {

// The length of a curve's handles per unit of its chord: these make an even straight, and a quarter circle.
constexpr float kStraightHandle = 1.f / 3.f;
constexpr float kRightAngleHandle = 0.3905f;

}  // namespace

Vec3 LaneFollower::Leg::PointAt(float t) const {
  // Measured from the start, so that a straight far from the origin does not tremble.
  const float rest = 1.f - t;
  const auto& [start, first, second, end] = points;
  return start + (3.f * rest * t * (rest * (first - start) + t * (second - start)) + t * t * t * (end - start));
}

Vec3 LaneFollower::Leg::TangentAt(float t) const {
  const float rest = 1.f - t;
  const auto& [start, first, second, end] = points;
  return 3.f * (rest * rest * (first - start) + 2.f * rest * t * (second - first) + t * t * (end - second));
}

void LaneFollower::SetDestination(Vec3 point, Vec3 heading) {
  AddLeg(_legs.empty() ? transform.Forward() : Normalized(_legs.back().TangentAt(1.f)), point, heading);
}

void LaneFollower::SetDestination(Vec3 point) {
  const Vec3 way = Normalized(point - LastPoint());
  AddLeg(way, point, way);
}

void LaneFollower::ResetPath() {
  _legs.clear();
  _progress = _currentSpeed = 0.f;
  _isHalted = false;
}

Vec3 LaneFollower::LastPoint() const { return _legs.empty() ? transform.Position() : _legs.back().points.back(); }

void LaneFollower::AddLeg(Vec3 departure, Vec3 point, Vec3 arrival) {
  const Vec3 start = LastPoint();
  if (Approximately(start, point)) return;
  const float handle =
      Distance(start, point) * Lerp(kStraightHandle, kRightAngleHandle, Angle(departure, arrival) / 90.f);
  _legs.push_back({{start, start + departure * handle, point - arrival * handle, point}});
}

void LaneFollower::Animate() {
  const bool stands = std::exchange(_isHalted, false) || _legs.empty();
  _currentSpeed = stands ? 0.f : MoveTowards(_currentSpeed, speed, _acceleration * Time::Delta());
  if (!_legs.empty()) Advance(_currentSpeed * Time::Delta());
}

void LaneFollower::Advance(float distance) {
  const auto unitsPerProgress = [this] { return Length(_legs.front().TangentAt(Clamp01(_progress))); };
  _progress += distance / unitsPerProgress();
  while (_progress > 1.f && _legs.size() > 1) {
    const float beyond = (_progress - 1.f) * unitsPerProgress();
    _legs.pop_front();
    _progress = 0.f;
    _progress = beyond / unitsPerProgress();
  }

  // A standing carriage is placed too, since the train that it is a child of may move.
  const Leg& leg = _legs.front();
  const float t = Clamp01(_progress);
  if (const Vec3 position = leg.PointAt(t); position != transform.Position()) {
    transform.SetPosition(position).SetRotation(LookRotation(leg.TangentAt(t)));
  }
  if (_progress >= 1.f) ResetPath();
}

}  // namespace Wexo
