/*
 * Turns an Anatomy and a list of Acts into a skeleton with recorded animations, and builds puppets
 * from it. The constructor makes the bones and meshes once and samples each act's pose function
 * into keys; MakeOn then creates a tree of objects for the bones and an animation that drives
 * them. The rest are faces, curves and acts that the monsters share.
 */
#include "content/highway/monsters/puppet.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/game_object.h"

namespace Content::Monsters {

using namespace Palette;

namespace {

// The order is shared by the list in BonesOf and the calls to `add` in the constructor, and a
// parent must come before its children.
enum Bone { kRoot, kBody, kHead, kEyes, kArm, kOtherArm, kLeg, kOtherLeg, kExtra, kBoneCount };
constexpr int kChannels = 9;
constexpr float kKeysPerSecond = 30.f;

// Lift, shift, size and squash act on the root at the feet, so a squashed puppet stays on the
// ground, while a tumble turns the body about its own joint. A squash of 0.2 gives 1.2 in girth
// and 0.8 in height. Closed eyes keep a tenth of their height.
std::array<BonePose, kBoneCount> BonesOf(const Pose& pose) {
  const float girth = 1.f + pose.squash;
  return {{{.position = {pose.shift, pose.lift, 0.f}, .scale = Vec3(girth, 1.f - pose.squash, girth) * pose.size},
           {.angles = pose.tumble},
           {.angles = pose.head},
           {.scale = {1.f, std::max(pose.eyes, 0.1f), 1.f}},
           {.angles = kForward * pose.arms.x},
           {.angles = kForward * -pose.arms.y},
           {.position = kUp * pose.feet.x},
           {.position = kUp * pose.feet.y},
           {.angles = kForward * pose.wag}}};
}

SkeletonData::Animation Record(const Act& act) {
  SkeletonData::Animation animation{.name = act.name, .duration = act.seconds, .events = act.events};
  // One timeline for each bone and channel, in the order in which the loops below walk them:
  // position, angles, scale, each by x, y, z. Entry 49 is bone 5, channel 4, the other arm's angle
  // about y.
  for (int i = 0; i < kBoneCount * kChannels; ++i) {
    animation.bones.push_back({.bone = i / kChannels, .channel = static_cast<SkeletonData::Channel>(i % kChannels)});
  }
  // Both ends get a key, so 1.5 seconds make 45 steps and 46 keys. An act must last longer than
  // zero, or the phase would be zero divided by zero.
  const int keys = CeilToInt(act.seconds * kKeysPerSecond);
  for (int key = 0; key <= keys; ++key) {
    const float phase = static_cast<float>(key) / static_cast<float>(keys);
    auto timeline = animation.bones.begin();
    for (const BonePose& bone : BonesOf(act.pose(phase))) {
      for (const Vec3& values : {bone.position, bone.angles, bone.scale}) {
        for (int axis = 0; axis < 3; ++axis) {
          timeline++->keys.push_back({phase * act.seconds, values[axis], SkeletonData::Curve::Linear});
        }
      }
    }
  }
  return animation;
}

}  // namespace

Puppet::Puppet(const Anatomy& anatomy, const std::vector<Act>& acts) {
  const auto add = [this](std::string name, int parent, const Limb& limb) {
    _data.bones.push_back({std::move(name), parent, {.position = limb.joint}});
    _meshes.emplace_back(limb.model.Glowing(0.22f));
  };
  // Only one arm and one leg are modelled; their twins have the joint's x negated as well.
  const auto mirrored = [](const Limb& limb) { return Limb{limb.model.Mirrored(), limb.joint * Vec3(-1.f, 1.f, 1.f)}; };
  add("Root", SkeletonData::kNoParent, {});
  add("Body", kRoot, anatomy.body);
  add("Head", kBody, anatomy.head);
  add("Eyes", kHead, anatomy.eyes);
  add("Arm", kBody, anatomy.arm);
  add("OtherArm", kBody, mirrored(anatomy.arm));
  add("Leg", kBody, anatomy.leg);
  add("OtherLeg", kBody, mirrored(anatomy.leg));
  add("Extra", kBody, anatomy.extra);
  for (const Act& act : acts) _data.animations.push_back(Record(act));
}

SkeletonAnimation& Puppet::MakeOn(GameObject& object) const {
  std::vector<SkeletonAnimation::Puppet> limbs;
  for (const SkeletonData::Bone& bone : _data.bones) {
    // The first bone hangs on the object itself and the others on limbs already made, so the
    // root's missing parent is never used as an index.
    GameObject& parent = limbs.empty() ? object : limbs[static_cast<std::size_t>(bone.parent)].target->gameObject;
    GameObject& limb = parent.CreateChild(bone.name, bone.setup.position);
    if (const ModelMeshes& meshes = _meshes[limbs.size()]; meshes.solid) AddModel(limb, meshes);
    limbs.push_back({static_cast<int>(limbs.size()), limb.transform});
  }
  // On the root the shadow is spared the body's tumbling. It must be added before `limbs` is moved
  // away below.
  limbs[kRoot].target->gameObject.Add<BlobShadow>(BlobShadow::Setup{.size = {5.f, 3.2f}, .groundHeight = 0.f});
  // The animation keeps a pointer to this puppet's data, so the puppet must outlive it.
  return object.Add<SkeletonAnimation>(
      SkeletonAnimation::Setup{.data = &_data, .animation = "Idle1", .puppets = std::move(limbs)});
}

// Built with a radius of 1 and scaled, so `apart` is the distance of each eye from the middle:
// equal to the radius, the eyes just touch.
Model GooglyEyes(float radius, float apart) {
  const Model pupil =
      Sphere(0.52f, kInk, 10).Scaled({1.f, 1.f, 0.5f}) + Sphere(0.16f, kWhite, 6).At(-0.15f, 0.22f, 0.2f);
  return (Sphere(1.f, kWhite) + pupil.At(0.f, 0.f, 0.82f).Turned(-9.f).Pitched(-10.f))
      .Scaled(radius)
      .At(apart, 0.f, 0.f)
      .Paired();
}

Model Grin(float radius) {
  const Model tongue = Decal(Outlines::Ellipse({1.f, 0.5f}), kPink).Raised(-0.68f);
  const Model tooth = RoundedPanel({0.3f, 0.3f}, 0.08f, kWhite).At(0.18f, -0.14f, 0.f);
  return (Decal(Outlines::Arc({}, 1.f, 180.f, 360.f, 10), kInk) + (tongue + tooth.Paired()).OnFront(0.01f))
      .Scaled(radius);
}

// A whole number of `times` ends where it began, which lets an act loop.
float Swing(float phase, float times) { return std::sin(2.f * kPi * phase * times); }
// Rises from 0 to 1 halfway and falls back: from 0 to 0.5, it peaks at 0.25.
float Hump(float phase, float from, float to) { return std::sin(kPi * InverseLerp(from, to, phase)); }

Act Wave(std::string name) {
  // The second arm is the raised one, at 135 degrees. The blink shuts the eyes at phase 0.76.
  return {std::move(name), 1.6f, [](float phase) {
            return Pose{.squash = 0.04f * Swing(phase, 2.f),
                        .tumble = kForward * 5.f * Swing(phase),
                        .head = kForward * 7.f * Swing(phase),
                        .arms = {35.f + 10.f * Swing(phase, 2.f), 135.f + 22.f * Swing(phase, 3.f)},
                        .wag = 14.f * Swing(phase, 2.f),
                        .eyes = 1.f - Hump(phase, 0.7f, 0.82f)};
          }};
}

Act Jump() {
  constexpr float kSeconds = 1.4f;
  constexpr float kTakeOff = 0.18f;
  constexpr float kLanding = 0.72f;
  // It crouches until the take-off and squashes again from the landing on. The somersault ends at
  // phase 0.64, before the landing at 0.72, so it comes down upright. The pose sets no lift; the
  // events, at about 0.25 and 1.01 seconds, mark the flight.
  const auto pose = [](float phase) {
    const float flight = Hump(phase, kTakeOff, kLanding);
    // It makes itself small for a somersault, which keeps it in the picture, and swells again as it lands.
    const float tuck = InverseLerp(0.f, kTakeOff, phase) - InverseLerp(kLanding - 0.08f, 0.9f, phase);
    return Pose{.squash = 0.22f * Hump(phase, 0.f, kTakeOff) + 0.3f * Hump(phase, kLanding, 0.92f),
                .size = 1.f - 0.35f * tuck,
                .tumble = kForward * 360.f * InverseLerp(kTakeOff, kLanding - 0.08f, phase),
                .arms = Vec2(35.f + 110.f * flight),
                .feet = Vec2(0.5f, 0.2f) * flight,
                .wag = 25.f * Swing(phase, 2.f)};
  };
  return {"Jump", kSeconds, pose, {{kTakeOff * kSeconds, "StartJump"}, {kLanding * kSeconds, "EndJump"}}};
}

Act TwirlAway() {
  return {"Death", 1.3f, [](float phase) {
            // After a hop it spins three times, faster and faster through the square: at phase
            // 0.65 the twirl is 0.5, and only a quarter of the turning, rising and shrinking is
            // done.
            const float twirl = InverseLerp(0.3f, 1.f, phase);
            return Pose{.lift = 1.2f * Hump(phase, 0.f, 0.3f) + 4.f * twirl * twirl,
                        .size = 1.f - 0.98f * twirl * twirl,
                        .tumble = {-20.f * Hump(phase, 0.f, 0.4f), 1080.f * twirl * twirl, 0.f},
                        .head = kForward * 18.f * Swing(phase, 4.f),
                        .arms = Vec2(110.f + 35.f * Swing(phase, 5.f)),
                        .wag = 30.f * Swing(phase, 5.f),
                        .eyes = 1.f + 0.3f * Hump(phase)};
          }};
}

}  // namespace Content::Monsters
