/*
 * Makes a pose by starting from the set-up pose, writing keyed values over it and mixing it with
 * another pose. Bone keys are relative to the set-up pose, so a later animation replaces what an
 * earlier one wrote to a channel and does not add to it.
 */
#include "engine/animation/skeleton_pose.h"

#include <algorithm>

namespace {

void ApplyChannel(BonePose& pose, const BonePose& setup, SkeletonData::Channel channel, float value) {
  using enum SkeletonData::Channel;
  // The remainder picks the axis, so the channels must stay in groups of three: position, angles,
  // scale. Counted from 0, channel 4 is axis 1 of the angles.
  const int axis = static_cast<int>(channel) % 3;
  if (channel >= ScaleX) {
    pose.scale[axis] = setup.scale[axis] * value;
  } else if (channel >= Pitch) {
    pose.angles[axis] = setup.angles[axis] + value;
  } else {
    pose.position[axis] = setup.position[axis] + value;
  }
}

void ApplySlot(SkeletonPose::Slot& slot, const SkeletonData::SlotTimeline& timeline, float time) {
  const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &SkeletonData::SlotTimeline::Key::time);
  // Before the first key the slot keeps what it had.
  if (next == timeline.keys.begin()) return;
  const auto& last = next[-1];
  slot = {last.attachment, last.opacity};
  if (next != timeline.keys.end()) {
    // The attachment changes only at a key, but opacity glides: from 1 at 1 s to 0 at 2 s, it is
    // 0.75 at 1.25 s.
    slot.opacity = Lerp(last.opacity, next->opacity, InverseLerp(last.time, next->time, time));
  }
}

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data) {
  bones.reserve(data.bones.size());
  slots.reserve(data.slots.size());
  for (const SkeletonData::Bone& bone : data.bones) bones.push_back(bone.setup);
  for (const SkeletonData::Slot& slot : data.slots) slots.push_back({slot.attachment});
}

void SkeletonPose::Apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time) {
  for (const SkeletonData::BoneTimeline& timeline : animation.bones) {
    if (timeline.keys.empty()) continue;
    ApplyChannel(bones.at(timeline.bone), data.bones[timeline.bone].setup, timeline.channel, timeline.ValueAt(time));
  }
  for (const SkeletonData::SlotTimeline& timeline : animation.slots) ApplySlot(slots.at(timeline.slot), timeline, time);
}

void SkeletonPose::BlendTowards(const SkeletonPose& target, float share) {
  for (size_t index = 0; index < bones.size(); ++index) {
    const BonePose &from = bones[index], &to = target.bones[index];
    bones[index] = {Lerp(from.position, to.position, share), Lerp(from.angles, to.angles, share),
                    Lerp(from.scale, to.scale, share)};
  }
  // Attachments cannot be mixed, so they switch even at a share of 0.
  slots = target.slots;
}
