#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/models/kit/kit.h"
#include "engine/animation/skeleton_data.h"

class SkeletonAnimation;

namespace Content::Monsters {

/// An attitude, in degrees and world units. Pairs are for the limbs at +x and at -x.
struct Pose {
  float lift = 0.f;
  float shift = 0.f;   ///< Along x.
  float squash = 0.f;  ///< The share of its height that goes into width; negative stretches.
  float size = 1.f;
  Vec3 tumble = kZero;  ///< Of the body, about its middle.
  Vec3 head = kZero;
  Vec2 arms{0.f};    ///< Outward and up, from hanging.
  Vec2 feet{0.f};    ///< Off the ground.
  float wag = 0.f;   ///< Of the extra limb.
  float eyes = 1.f;  ///< 0 is shut.
};

/// An animation written as the pose for each `phase`, which runs from 0 to 1.
struct Act {
  std::string name;
  float seconds = 1.f;
  std::function<Pose(float phase)> pose;
  std::vector<SkeletonData::EventKey> events;
};

/// A model about its joint, and where that is on the limb that carries it.
struct Limb {
  Model model;
  Vec3 joint = kZero;
};

/// The arm and the leg are those at +x. The eyes are on the head, and all else is on the body.
struct Anatomy {
  Limb body;
  Limb head;
  Limb eyes;
  Limb arm;
  Limb leg;
  /// A tail, say.
  Limb extra;
};

/// The meshes and the skeleton that all showings of one monster share.
class Puppet {
 public:
  Puppet(const Anatomy& anatomy, const std::vector<Act>& acts);

  /// Makes `object` the monster. The puppet must outlive it.
  SkeletonAnimation& MakeOn(GameObject& object) const;

 private:
  SkeletonData _data;
  std::vector<ModelMeshes> _meshes;
};

/// A pair of googly eyes that look along +z.
Model GooglyEyes(float radius, float apart);
/// An open smile with a tongue, as a decal that hangs from the origin.
Model Grin(float radius);

// What every monster can do.

/// Between -1 and 1, so many times in a phase.
float Swing(float phase, float times = 1.f);
/// Rises from 0 to 1 and falls again between the two phases.
float Hump(float phase, float from = 0.f, float to = 1.f);
/// Sways and waves hello.
Act Wave(std::string name);
Act Jump();
/// Reels, twirls and shrinks to nothing.
Act TwirlAway();

}  // namespace Content::Monsters
