/*
 * Turns a pose into tinted pictures placed in the figure's space. `Pieces` first places the bones,
 * parents before children, and then goes through the slots in order, looking for each picture in
 * the worn skin before the common one. The pose needs an entry for every bone and slot of the
 * data.
 */
#include "engine/animation/skeleton.h"

#include <cmath>

#include "engine/animation/skeleton_pose.h"
#include "platform/log.h"

namespace {

using Placement = glm::mat3x2;

// The columns are the bone's x axis, y axis and origin; the last component, 0 or 1, keeps the
// parent's offset out of the axes. At 90 degrees with `proportion` 2, `along` is (0, 2) and the y
// axis (-2, 0). The proportion leaves the bone's own position alone but carries on to its
// children.
Placement Place(const Placement& parent, const BonePose& pose, float proportion) {
  const float angle = Radians(pose.angles.z);
  const Vec2 along = Vec2(std::cos(angle), std::sin(angle)) * proportion;
  return {parent * Vec3(along * pose.scale.x, 0.f), parent * Vec3(Vec2(-along.y, along.x) * pose.scale.y, 0.f),
          parent * Vec3(Vec2(pose.position), 1.f)};
}

float ProportionOf(const SkeletonData::Skin& skin, int bone) {
  for (const auto& proportion : skin.proportions) {
    if (proportion.bone == bone) return proportion.scale;
  }
  return 1.f;
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data)
    : _data(data), _skin(data.skins.empty() ? &data.common : &data.skins.front()) {}

void Skeleton::SetSkin(std::string_view name) {
  if (const SkeletonData::Skin* skin = _data.FindSkin(name)) {
    _skin = skin;
  } else {
    Log::Error("The figure has no skin \"{}\"", name);
  }
}

std::vector<Skeleton::Piece> Skeleton::Pieces(const SkeletonPose& pose) const {
  // Only x is scaled, so -1 mirrors the whole figure through its root bones.
  const Placement facing{scaleX, 0.f, 0.f, 1.f, 0.f, 0.f};
  std::vector<Placement> bones;
  bones.reserve(_data.bones.size());
  for (int bone = 0; bone < std::ssize(_data.bones); ++bone) {
    const int parent = _data.bones[bone].parent;
    bones.push_back(Place(parent == SkeletonData::kNoParent ? facing : bones.at(parent), pose.bones[bone],
                          ProportionOf(*_skin, bone)));
  }

  std::vector<Piece> pieces;
  pieces.reserve(_data.slots.size());
  for (int slot = 0; slot < std::ssize(_data.slots); ++slot) {
    const auto& [name, opacity] = pose.slots[slot];
    if (name.empty() || opacity <= 0.f) continue;
    const SkeletonData::Attachment* attachment = _skin->Find(slot, name);
    if (!attachment) attachment = _data.common.Find(slot, name);
    if (!attachment) continue;
    const Color tint = attachment->color * color;
    pieces.push_back({attachment, bones.at(_data.slots[slot].bone), tint.WithAlpha(tint.a * opacity)});
  }
  return pieces;
}
