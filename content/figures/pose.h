#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/animation/skeleton_pose.h"

// Angles are in degrees and lengths in pixels. Names are those of the drawings, without their prefix.
namespace Content::Figures {

struct Arm {
  float shoulder = 29.f;  ///< From hanging straight down; positive is away from the body.
  float elbow = -12.f;    ///< Positive bends on the same way round.
  std::string_view paw = "fist";
  float size = 1.f;  ///< Short arms grow for a big gesture.
};

struct Leg {
  float swing = 0.f;  ///< Positive is forward.
  float raise = 0.f;
  float toe = 0.f;     ///< From flat on the ground; positive is toe up.
  float inward = 0.f;  ///< Of the hip: striding legs are seen more from the side.
};

struct Face {
  std::string_view eyes = "open";
  std::string_view brows = "calm";
  std::string_view mouth = "smile";
};

inline constexpr Face kGlad{"open", "raised", "grin"};
inline constexpr Face kLaughing{"happy", "raised", "grin"};
inline constexpr Face kContent{"happy", "calm", "smile"};
inline constexpr Face kStartled{"wide", "raised", "oh"};
inline constexpr Face kWorried{"open", "sad", "sad"};
inline constexpr Face kCrying{"closed", "sad", "cry"};
inline constexpr Face kSly{"open", "sly", "smirk"};

/// An animal's attitude in an animator's terms. The default stands at ease.
struct Pose {
  float lift = 0.f;    ///< Of the whole body.
  float shift = 0.f;   ///< Forward, of the whole body.
  float roll = 0.f;    ///< Forward, about the hips, legs included.
  float squash = 0.f;  ///< The share of its height that goes into width; negative stretches.
  float lean = 0.f;    ///< Forward, of the torso.
  float tilt = 0.f;    ///< Forward, of the head.
  float turn = 0.f;    ///< Of the face: 0 looks ahead, -1 at the viewer, -2 back over the shoulder.
  float nod = 0.f;     ///< Of the face: 1 looks down, -1 up.
  float ears = 0.f;    ///< Positive droops.
  float tail = 0.f;    ///< Positive lifts.
  Arm nearArm;
  Arm farArm;
  Leg nearLeg;
  Leg farLeg;
  Face face;
  std::string_view prop;
  std::string_view effect;
  float effectScale = 1.f;
  bool isSooty = false;
};

struct Moment {
  float time;
  Pose pose;
};

/// Eases from pose to pose. Faces, paws and props change half way.
Pose Through(float time, std::initializer_list<Moment> moments);

/// The bones and slots of `animal` for a pose. Ears, tail, hat and luggage trail behind the movement since `earlier`.
SkeletonPose Arrange(const SkeletonData& animal, const Pose& pose, const Pose& earlier);

}  // namespace Content::Figures
