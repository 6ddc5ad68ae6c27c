#include "engine/render/world_bend.h"

#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace {

std::vector<Ref<WorldBend>> bends;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

float DropAt(const Bend& bend, Vec2 fromPivot) {
  const float beyond = std::max(Length(fromPivot) - bend.flatRadius, 0.f);
  return bend.curvature * beyond * beyond;
}

/// Whether the line of sight to a bent point dips into the ground on its way there.
bool IsBehindGround(const Bend& bend, Vec3 eye, Vec3 point) {
  const Vec3 sight = point - eye;
  const float length = Length(OnGround(sight));
  if (length == 0.f) return false;
  // The line is deepest about where the ground falls as steeply as the line does.
  const float toBrink = glm::dot(OnGround(bend.pivot - eye), OnGround(sight)) / length + bend.flatRadius;
  const float share = (toBrink - sight.y / length / (2.f * bend.curvature)) / length;
  const Vec3 deepest = eye + sight * share;
  return share > 0.f && share < 1.f && deepest.y < *bend.groundHeight - bend.Drop(deepest);
}

}  // namespace

float Bend::Drop(Vec3 point) const { return DropAt(*this, OnGround(point - pivot)); }

Bounds Bend::Apply(Bounds bounds) const {
  if (curvature == 0.f) return bounds;
  const Vec2 centre = glm::abs(OnGround(bounds.Centre() - pivot));
  const Vec2 half = OnGround(bounds.Size()) * 0.5f;
  const float nearDrop = DropAt(*this, glm::max(centre - half, 0.f));
  const float farDrop = DropAt(*this, centre + half);
  bounds.min.y -= std::max(nearDrop, farDrop);
  bounds.max.y -= std::min(nearDrop, farDrop);
  return bounds;
}

bool Bend::Hides(const Bounds& bounds, Vec3 eye) const {
  if (curvature <= 0.f || !groundHeight || eye.y <= *groundHeight - Drop(eye)) return false;
  // What the ground hides is convex, so the top corners speak for the box, once raised by how far its lid arches.
  const Vec2 half = OnGround(bounds.Size()) * 0.5f;
  const float top = bounds.max.y + curvature * glm::dot(half, half);
  for (const float x : {bounds.min.x, bounds.max.x}) {
    for (const float z : {bounds.min.z, bounds.max.z}) {
      if (!IsBehindGround(*this, eye, {x, top - Drop({x, 0.f, z}), z})) return false;
    }
  }
  return true;
}

Bend WorldBend::Current() {
  if (bends.empty()) return {};
  const WorldBend& bend = *bends.back();
  return {(bend.pivot ? *bend.pivot : bend.transform).Position(), bend.curvature * bend.Strength(), bend.flatRadius,
          bend.groundHeight};
}

float WorldBend::Strength() const {
  if (!_enabledAgainAt || returnSeconds <= 0.f) return 1.f;
  const auto grown = static_cast<float>((Time::PreciseRealNow() - *_enabledAgainAt) / returnSeconds);
  return Eased(Ease::InOutSine, Clamp01(grown));
}

void WorldBend::OnEnable() {
  if (_wasDisabled) _enabledAgainAt = Time::PreciseRealNow();
  bends.push_back(this);
}

void WorldBend::OnDisable() {
  _wasDisabled = true;
  std::erase(bends, Ref(this));
}
