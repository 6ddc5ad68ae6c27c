/*
 * Lays out the skeleton that the animals share. BareAnimal fills one SkeletonData in three steps:
 * the tree of bones, the slots pinned to them, and the pictures that do not depend on species or
 * outfit. Bones and slots are stored at the index of their enum value, so the rest of the figures
 * code can address them by name.
 */
#include "content/figures/rig.h"

namespace Content::Figures {
namespace {

// Positions are relative to the parent. The ankle, for one, ends up 106 - 4 - 74 = 28 pixels above
// the ground. Each value of Bone needs its line here, or that bone keeps its default setup.
void AddBones(SkeletonData& data) {
  data.bones.resize(Bone::Count);
  const auto add = [&](int bone, int parent, Vec2 position, float angle = 0.f, float scaleX = 1.f) {
    data.bones[bone] = {.parent = parent, .setup = {Vec3(position, 0.f), {0.f, 0.f, angle}, {scaleX, 1.f, 1.f}}};
  };
  // The far arm and the near ear are mirror images of their twins.
  constexpr float kMirrored = -1.f;
  add(Bone::Root, SkeletonData::kNoParent, {0, 0});
  add(Bone::Hips, Bone::Root, {0, 106});
  add(Bone::Tail, Bone::Hips, {-52, 0});
  add(Bone::NearLeg, Bone::Hips, {-30, -4});
  add(Bone::NearFoot, Bone::NearLeg, {0, -74});
  add(Bone::FarLeg, Bone::Hips, {30, -4});
  add(Bone::FarFoot, Bone::FarLeg, {0, -74});
  add(Bone::Torso, Bone::Hips, {0, 4});
  add(Bone::Back, Bone::Torso, {-112, 150}, -48.f);
  add(Bone::Lap, Bone::Torso, {46, 74});
  add(Bone::NearShoulder, Bone::Torso, {-50, 106});
  add(Bone::NearElbow, Bone::NearShoulder, {0, -50});
  add(Bone::NearPaw, Bone::NearElbow, {0, -52});
  add(Bone::NearGrip, Bone::NearPaw, {0, -2});
  // The mirror passes down to elbow and paw, which can therefore use the same numbers as the near
  // arm.
  add(Bone::FarShoulder, Bone::Torso, {50, 106}, 0.f, kMirrored);
  add(Bone::FarElbow, Bone::FarShoulder, {0, -50});
  add(Bone::FarPaw, Bone::FarElbow, {0, -52});
  // Mirrored a second time, which cancels the first: what the far paw holds, and the muzzle beyond
  // it, point to the right again.
  add(Bone::FarGrip, Bone::FarPaw, {0, -10}, 0.f, kMirrored);
  add(Bone::Muzzle, Bone::FarGrip, {108, 31});
  add(Bone::Neck, Bone::Torso, {4, 131});
  add(Bone::Head, Bone::Neck, {0, 110});
  add(Bone::Hat, Bone::Head, {0, 0});
  add(Bone::NearEar, Bone::Head, {-88, 88}, 0.f, kMirrored);
  add(Bone::FarEar, Bone::Head, {92, 88});
  add(Bone::Face, Bone::Head, {18, 0});
  add(Bone::Pupils, Bone::Face, {0, 0});
  add(Bone::Effect, Bone::Head, {0, 0});
}

// The order of the calls does not matter, since the slot's number decides what is drawn in front.
// Slots with a single picture show it by default; for those with several, Puppeteer names one.
void AddSlots(SkeletonData& data) {
  data.slots.resize(Slot::Count);
  const auto pin = [&](int bone, std::initializer_list<int> slots) {
    for (const int slot : slots) data.slots[slot] = {bone, std::string(kShown)};
  };
  pin(Bone::Hips, {Slot::Hips});
  pin(Bone::Tail, {Slot::Tail});
  pin(Bone::NearLeg, {Slot::NearLeg});
  pin(Bone::NearFoot, {Slot::NearShoe});
  pin(Bone::FarLeg, {Slot::FarLeg});
  pin(Bone::FarFoot, {Slot::FarShoe});
  pin(Bone::Torso, {Slot::Garment, Slot::Trim, Slot::BodySoot});
  pin(Bone::Back, {Slot::BackProp});
  pin(Bone::Lap, {Slot::LapProp});
  pin(Bone::NearShoulder, {Slot::NearUpperArm});
  pin(Bone::NearElbow, {Slot::NearForearm});
  pin(Bone::NearPaw, {Slot::NearPaw});
  pin(Bone::NearGrip, {Slot::NearProp});
  pin(Bone::FarShoulder, {Slot::FarUpperArm});
  // Two slots on one bone, so that the forearm can change sides of the head without moving.
  // Puppeteer fills one of them at a time.
  pin(Bone::FarElbow, {Slot::FarForearmBehind, Slot::FarForearmInFront});
  pin(Bone::FarPaw, {Slot::FarPawBehind, Slot::FarPawInFront});
  pin(Bone::FarGrip, {Slot::FarProp});
  pin(Bone::Muzzle, {Slot::Squirt});
  pin(Bone::Head, {Slot::Head, Slot::Headset});
  pin(Bone::Hat, {Slot::Hat});
  pin(Bone::NearEar, {Slot::NearEarBehind, Slot::NearEarInFront});
  pin(Bone::FarEar, {Slot::FarEar});
  pin(Bone::Face,
      {Slot::Face, Slot::Mask, Slot::FaceSoot, Slot::Eyes, Slot::Brows, Slot::Mouth, Slot::Nose, Slot::Glasses});
  pin(Bone::Pupils, {Slot::Pupils});
  pin(Bone::Effect, {Slot::Effect});
}

void AddSharedPictures(SkeletonData& data) {
  // The name is both the end of the sprite's path and the word a pose uses: "grin" on the mouth is
  // "figures/face/mouth_grin". Renaming one means renaming the other.
  const auto offer = [&](int slot, std::string_view prefix, std::initializer_list<const char*> names) {
    for (const std::string name : names) data.common.attachments.push_back({slot, name, Picture(prefix) + name});
  };
  offer(Slot::Eyes, "face/eyes_", {"open", "wide"});
  // Same names as for the eyes, because Puppeteer sets both slots with one word. Closed and happy
  // eyes have no pupils; their pictures come with the skin.
  offer(Slot::Pupils, "face/pupils_", {"open", "wide"});
  offer(Slot::Mouth, "face/mouth_", {"smile", "grin", "ah", "ee", "oh", "sad", "cry", "smirk"});
  offer(Slot::FaceSoot, "face/", {"soot"});
  offer(Slot::BodySoot, "body/", {"soot"});
  offer(Slot::NearProp, "props/", {"suitcase", "bag"});
  offer(Slot::FarProp, "props/", {"water_pistol"});
  offer(Slot::BackProp, "props/", {"money_sack"});
  offer(Slot::LapProp, "props/", {"newspaper", "money_box"});
  offer(Slot::Squirt, "effects/", {"squirt"});
  offer(Slot::Effect, "effects/", {"sparkles", "splash", "tears", "alarm", "dizzy"});
}

}  // namespace

std::string Picture(std::string_view name) { return "figures/" + std::string(name); }

SkeletonData BareAnimal() {
  // Reaches from -490 to 490 across and from -120 to 820 upwards, leaving room around the 480
  // pixels of the body.
  SkeletonData data{.extent = {{-490, -120}, {980, 940}}};
  AddBones(data);
  AddSlots(data);
  AddSharedPictures(data);
  return data;
}

}  // namespace Content::Figures
