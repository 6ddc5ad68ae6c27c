#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"

/// Every bone and slot of a figure at one moment.
struct SkeletonPose {
  struct Slot {
    std::string_view attachment;
    float opacity = 1.f;
  };

  /// The set-up pose.
  explicit SkeletonPose(const SkeletonData& data);

  /// Overwrites what the animation has keys for.
  void Apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time);
  /// Moves the bones a share of the way to `target`, and takes its slots whole.
  void BlendTowards(const SkeletonPose& target, float share);

  std::vector<BonePose> bones;
  std::vector<Slot> slots;
};
