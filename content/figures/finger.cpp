#include "content/figures/figures.h"
#include "content/figures/rig.h"

namespace Content::Figures {
namespace {

using enum SkeletonData::Channel;
using Keys = std::vector<SkeletonData::BoneTimeline::Key>;

/// Each is a bone and the slot on it.
enum Part { kRing, kHand };

SkeletonData::Animation Gesture(std::string name, float duration, const Keys& ringScale, const Keys& handScale) {
  return {
      std::move(name),
      duration,
      {{kRing, ScaleX, ringScale}, {kRing, ScaleY, ringScale}, {kHand, ScaleX, handScale}, {kHand, ScaleY, handScale}}};
}

/// Hovers, presses, and a ripple spreads from the tip.
SkeletonData::Animation Tap() {
  constexpr float kPress = 0.32f, kRelease = 0.55f, kEnd = 1.f;
  const auto pressing = [](float hovering, float pressed) {
    return Keys{{0.1f, hovering}, {kPress, pressed}, {kRelease, pressed}, {kEnd, hovering}};
  };
  SkeletonData::Animation tap =
      Gesture("Tap_Down", kEnd, {{kPress, 0.25f, SkeletonData::Curve::Linear}, {kEnd, 1.3f}}, pressing(1.08f, 0.9f));
  tap.bones.push_back({kHand, X, pressing(22.f, 0.f)});
  tap.bones.push_back({kHand, Y, pressing(-30.f, 0.f)});
  tap.bones.push_back({kHand, Rotation, pressing(-7.f, 3.f)});
  const std::string ring(kShown);
  tap.slots.push_back({kRing, {{0.f, ""}, {kPress, ring}, {kRelease, ring}, {kEnd, ring, 0.f}}});
  return tap;
}

SkeletonData::Animation Hold() {
  return Gesture("Tap_Down_Idle", 1.f, {{0.f, 0.55f}, {0.5f, 0.7f}, {1.f, 0.55f}},
                 {{0.f, 0.9f}, {0.5f, 0.93f}, {1.f, 0.9f}});
}

}  // namespace

const SkeletonData& Finger() {
  const std::string shown(kShown);
  static const SkeletonData finger{
      .bones = {{.name = "ring"}, {.name = "hand", .setup = {.angles = {0.f, 0.f, 22.f}}}},
      .slots = {{kRing, shown}, {kHand, shown}},
      .common = {.attachments = {{kRing, shown, Picture("finger/ring")}, {kHand, shown, Picture("finger/hand")}}},
      .animations = {Tap(), Hold()},
      .extent = {{-130, -310}, {400, 440}},
  };
  return finger;
}

}  // namespace Content::Figures
