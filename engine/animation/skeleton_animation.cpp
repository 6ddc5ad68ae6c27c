/*
 * Joins a figure's look to its animation state: `Animate` moves the state on, and its pose then
 * feeds both `Pieces` and the puppets.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/animation/skeleton_pose.h"

SkeletonAnimation::SkeletonAnimation(Setup setup)
    : skeleton(*setup.data), state(*setup.data), _setup(std::move(setup)) {
  // The default skin is stored by name, so that `Initialize(true)` can return to it after another
  // has been worn.
  if (_setup.skin.empty() && !Data().skins.empty()) _setup.skin = Data().skins.front().name;
  Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
  if (!overwrite) return;
  if (!_setup.skin.empty()) skeleton.SetSkin(_setup.skin);
  skeleton.scaleX = 1.f;
  skeleton.color = Colors::kWhite;
  state.ClearTracks();
  if (!_setup.animation.empty()) state.SetAnimation(0, _setup.animation, Playback::Loop);
}

std::vector<Skeleton::Piece> SkeletonAnimation::Pieces() const { return skeleton.Pieces(state.Pose()); }

void SkeletonAnimation::Animate() {
  state.Advance(_setup.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  // Comes after `Advance`, so that the puppets take this frame's pose and not the last one's.
  if (!_setup.puppets.empty()) MovePuppets();
}

void SkeletonAnimation::MovePuppets() const {
  const SkeletonPose pose = state.Pose();
  for (const Puppet& puppet : _setup.puppets) {
    const auto& [position, angles, scale] = pose.bones.at(puppet.bone);
    puppet.target->SetLocalPosition(position).SetLocalEulerAngles(angles).SetLocalScale(scale);
  }
}
