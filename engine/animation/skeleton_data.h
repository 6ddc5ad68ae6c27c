#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

/// Where a bone stands in its parent. A flat figure uses x and y of the position and the scale, and the angle about z,
/// which turns anticlockwise when x points right.
struct BonePose {
  Vec3 position = kZero;
  Vec3 angles = kZero;
  Vec3 scale = kOne;
};

/// What all figures of one kind share: bones, the slots that pin pictures to them, skins and animations.
/// A flat figure is measured in the pixels of its pictures, x to the right and y up.
struct SkeletonData {
  static constexpr int kNoParent = -1;

  struct Bone {
    std::string name;
    int parent = kNoParent;  ///< Always an earlier bone.
    BonePose setup;
  };

  struct Slot {
    int bone = 0;
    std::string attachment;  ///< Shown unless an animation names another; empty for none.
  };

  /// The picture that a skin shows when its slot is asked for `name`. The sprite's pivot sits on the bone.
  struct Attachment {
    int slot = 0;
    std::string name;
    std::string sprite;
    Color color = Colors::kWhite;
  };

  struct Skin {
    struct Proportion {
      int bone = 0;
      float scale = 1.f;
    };

    /// Null when the skin has no such picture.
    const Attachment* Find(int slot, std::string_view attachment) const;

    std::string name;
    std::vector<Attachment> attachments;
    std::vector<Proportion> proportions;  ///< A child's skin has a smaller body and a larger head.
  };

  /// Positions and angles are added to the set-up pose; scales multiply it.
  enum class Channel { X, Y, Z, Pitch, Yaw, Rotation, ScaleX, ScaleY, ScaleZ };

  /// How a value travels to the next key.
  enum class Curve { Smooth, Linear, Step };

  // Keys are in order of time. The first key of a bone also holds before its time, that of a slot does not.

  struct BoneTimeline {
    struct Key {
      float time = 0.f;
      float value = 0.f;
      Curve curve = Curve::Smooth;
    };

    float ValueAt(float time) const;

    int bone = 0;
    Channel channel = Channel::Rotation;
    std::vector<Key> keys;
  };

  struct SlotTimeline {
    struct Key {
      float time = 0.f;
      std::string attachment;
      float opacity = 1.f;  ///< Travels evenly to that of the next key.
    };

    int slot = 0;
    std::vector<Key> keys;
  };

  struct EventKey {
    float time = 0.f;
    std::string name;
  };

  struct Animation {
    std::string name;
    float duration = 0.f;  ///< Seconds.
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;
  };

  // Null when there is none of that name.
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< From back to front.
  Skin common;              ///< Supplies what the chosen skin lacks. It is not one of `skins`.
  std::vector<Skin> skins;
  std::vector<Animation> animations;
  Rect extent;  ///< Holds every pose, for culling.
  float crossFadeSeconds = 0.15f;
};
