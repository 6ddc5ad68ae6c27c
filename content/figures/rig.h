#pragma once

#include <string>
#include <string_view>

#include "engine/animation/skeleton_data.h"

/// The skeleton that every animal shares. It stands on its origin and looks to the right, a little towards the viewer:
/// the near arm and leg are those on the left of the picture.
namespace Content::Figures {

/// From the soles to the top of a grown-up's head, without ears or hat.
inline constexpr float kAnimalHeightPixels = 480.f;

namespace Bone {
enum : int {
  Root,
  Hips,
  Tail,
  NearLeg,
  NearFoot,
  FarLeg,
  FarFoot,
  Torso,
  Back,
  Lap,
  NearShoulder,
  NearElbow,
  NearPaw,
  NearGrip,
  FarShoulder,
  FarElbow,
  FarPaw,
  FarGrip,
  Muzzle,  ///< Of the water pistol.
  Neck,
  Head,
  Hat,
  NearEar,
  FarEar,
  Face,
  Pupils,
  Effect,
  Count
};
}  // namespace Bone

/// From back to front. The near ear and the far forearm have a slot on either side of the head.
namespace Slot {
enum : int {
  Tail,
  BackProp,
  FarUpperArm,
  FarPawBehind,
  FarForearmBehind,
  FarLeg,
  FarShoe,
  NearLeg,
  NearShoe,
  Hips,
  Garment,
  Trim,
  BodySoot,
  FarEar,
  NearEarBehind,
  Head,
  Face,
  Mask,
  FaceSoot,
  Eyes,
  Pupils,
  Brows,
  Mouth,
  Nose,
  NearEarInFront,
  Glasses,
  Headset,
  Hat,
  LapProp,
  Squirt,
  FarProp,
  FarPawInFront,
  FarForearmInFront,
  NearProp,
  NearUpperArm,
  NearPaw,
  NearForearm,
  Effect,
  Count
};
}  // namespace Slot

/// The attachment name of a slot that has only one picture.
inline constexpr std::string_view kShown = "shown";

/// The sprite of a drawing in content/pictures/figures.
std::string Picture(std::string_view name);

/// Bones, slots and the pictures that all animals share; no skins and no animations yet.
SkeletonData BareAnimal();

void AddSkins(SkeletonData& animal);

}  // namespace Content::Figures
