#include "engine/render/world_bend.h"

namespace {

std::vector<Ref<WorldBend>> bends;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

float DropAt(const Bend& bend, Vec2 fromPivot) {
  const float beyond = std::max(Length(fromPivot) - bend.flatRadius, 0.f);
  return bend.curvature * beyond * beyond;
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

Bend WorldBend::Current() {
  if (bends.empty()) return {};
  const WorldBend& bend = *bends.back();
  return {(bend.pivot ? *bend.pivot : bend.transform).Position(), bend.curvature, bend.flatRadius};
}

void WorldBend::OnEnable() { bends.push_back(this); }
void WorldBend::OnDisable() { std::erase(bends, Ref(this)); }
