/*
 * Builds the skeleton data of the tutorial's hand: two bones, a ring and a hand, one picture on
 * each, and a table of gestures. Small helpers turn a few numbers into key lists, and Gesture,
 * HandOnly and Scaling wrap these into animations. Gestures collects them all, and Finger stores
 * the result once for the whole program.
 */
#include "content/figures/figures.h"
#include "content/figures/rig.h"

namespace Content::Figures {
namespace {

using enum SkeletonData::Channel;
using Keys = std::vector<SkeletonData::BoneTimeline::Key>;

/// Each is a bone and the slot on it.
enum Part { kRing, kHand };

// The hand bone's angle at rest. Rotation keys count from it, which is why the pointing gestures
// subtract it.
constexpr float kHandTiltDegrees = 22.f;

// Both axes get the same keys, so ring and hand keep their proportions.
SkeletonData::Animation Gesture(std::string name, float duration, const Keys& ringScale, const Keys& handScale) {
  return {
      std::move(name),
      duration,
      {{kRing, ScaleX, ringScale}, {kRing, ScaleY, ringScale}, {kHand, ScaleX, handScale}, {kHand, ScaleY, handScale}}};
}

/// Hovers, presses, and a ripple spreads from the tip.
SkeletonData::Animation Tap() {
  constexpr float kPress = 0.32f, kRelease = 0.55f, kEnd = 1.f;
  // Holds the first value until 0.1, reaches the second at the press, keeps it until the release
  // and is back at the end.
  const auto pressing = [](float hovering, float pressed) {
    return Keys{{0.1f, hovering}, {kPress, pressed}, {kRelease, pressed}, {kEnd, hovering}};
  };
  SkeletonData::Animation tap =
      Gesture("Tap_Down", kEnd, {{kPress, 0.25f, SkeletonData::Curve::Linear}, {kEnd, 1.3f}}, pressing(1.08f, 0.9f));
  // The offsets are 0 during the press, which brings the finger tip onto the origin, where the
  // ripple starts. Hovering, the hand is 22 pixels to the right and 30 below.
  tap.bones.push_back({kHand, X, pressing(22.f, 0.f)});
  tap.bones.push_back({kHand, Y, pressing(-30.f, 0.f)});
  tap.bones.push_back({kHand, Rotation, pressing(-7.f, 3.f)});
  const std::string ring(kShown);
  // The ring's key at the release repeats the one at the press, so the change to 0 in the last key
  // starts there and not earlier.
  tap.slots.push_back({kRing, {{0.f, ""}, {kPress, ring}, {kRelease, ring}, {kEnd, ring, 0.f}}});
  return tap;
}

// The hand starts at 0.9, the scale that Tap presses to, and first and last keys agree so that the
// loop closes.
SkeletonData::Animation Hold() {
  return Gesture("Tap_Down_Idle", 1.f, {{0.f, 0.55f}, {0.5f, 0.7f}, {1.f, 0.55f}},
                 {{0.f, 0.9f}, {0.5f, 0.93f}, {1.f, 0.9f}});
}

/// For the gestures below, which need no ripple: the hand alone moves, in one second.
SkeletonData::Animation HandOnly(std::string name, std::vector<SkeletonData::BoneTimeline> moves) {
  return {std::move(name), 1.f, std::move(moves), {{kRing, {{0.f, ""}}}}};
}

/// Out to `far` and back, so many times.
Keys Swings(float rest, float far, int count = 1) {
  Keys keys;
  for (int half = 0; half <= 2 * count; ++half) {
    keys.push_back({static_cast<float>(half) / static_cast<float>(2 * count), half % 2 == 0 ? rest : far});
  }
  return keys;
}

/// Slowly there, and quickly back.
Keys Stroke(float from, float to) { return {{0.1f, from}, {0.75f, to}, {1.f, from}}; }

SkeletonData::Animation Scaling(std::string name, const Keys& scale) {
  return HandOnly(std::move(name), {{kHand, ScaleX, scale}, {kHand, ScaleY, scale}});
}

std::vector<SkeletonData::Animation> Gestures() {
  std::vector<SkeletonData::Animation> gestures{
      Tap(),
      Hold(),
      Scaling("Idle", Swings(1.f, 1.03f)),
      Scaling("Tap", Swings(1.05f, 0.88f)),
      Scaling("Double_Tap", Swings(1.05f, 0.88f, 2)),
      Scaling("Tap_Scaling", Swings(1.15f, 0.8f)),
      Scaling("Tap_Up", {{0.f, 0.9f}, {0.4f, 1.08f}}),
      Scaling("Zoom_In", Stroke(0.75f, 1.15f)),
      Scaling("Zoom_Out", Stroke(1.15f, 0.75f)),
      HandOnly("Shake", {{kHand, Rotation, Swings(-10.f, 10.f, 3)}}),
      HandOnly("Twist_ClockWise", {{kHand, Rotation, Stroke(30.f, -30.f)}}),
      HandOnly("Twist_CounterClockWise", {{kHand, Rotation, Stroke(-30.f, 30.f)}}),
      HandOnly("Wipe", {{kHand, X, Swings(-80.f, 80.f, 2)}}),
      HandOnly("Clean", {{kHand, X, Swings(-50.f, 50.f, 2)}, {kHand, Y, Swings(-25.f, 25.f, 3)}}),
  };

  struct Way {
    std::string name;
    SkeletonData::Channel axis;
    float sign;
    /// Anticlockwise from straight up.
    float degrees;
  };
  for (const auto& [name, axis, sign, degrees] :
       {Way{"Up", Y, 1.f, 0.f}, Way{"Left", X, -1.f, 90.f}, Way{"Down", Y, -1.f, 180.f}, Way{"Right", X, 1.f, -90.f}}) {
    // "Right" wants -90 degrees, so its key is -112 and the resting 22 makes up the rest. The hand
    // starts 30 pixels short of the origin and swings up to it.
    gestures.push_back(HandOnly("Point_" + name, {{kHand, Rotation, {{0.f, degrees - kHandTiltDegrees}}},
                                                  {kHand, axis, Swings(-30.f * sign, 0.f)}}));
    gestures.push_back(HandOnly("Swipe_" + name, {{kHand, axis, Stroke(-90.f * sign, 90.f * sign)}}));
    gestures.push_back(HandOnly("Swipe_" + name + "_Stationary", {{kHand, axis, Stroke(0.f, 30.f * sign)}}));
  }
  return gestures;
}

}  // namespace

// Built at the first call and kept, so pointers to it stay valid. Bones and slots must stay in the
// order of Part, whose values index both lists.
const SkeletonData& Finger() {
  const std::string shown(kShown);
  static const SkeletonData finger{
      .bones = {{.name = "ring"}, {.name = "hand", .setup = {.angles = {0.f, 0.f, kHandTiltDegrees}}}},
      .slots = {{kRing, shown}, {kHand, shown}},
      .common = {.attachments = {{kRing, shown, Picture("finger/ring")}, {kHand, shown, Picture("finger/hand")}}},
      .animations = Gestures(),
      .extent = {{-380, -380}, {760, 760}},
  };
  return finger;
}

}  // namespace Content::Figures
