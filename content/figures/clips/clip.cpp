/*
 * Turns clips, which give a pose for a phase, into keyed skeleton animations. AddAnimations
 * arranges a bare copy of the skeleton at ease and writes that into the caller's skeleton as its
 * set-up. Record then films each clip in evenly spaced frames and keys how bones and slots differ
 * from the pose at ease. The copy keeps the bones that are being posed apart from those that are
 * overwritten.
 */
#include "content/figures/clips/clip.h"

#include <algorithm>

namespace Content::Figures {
namespace {

using Channel = SkeletonData::Channel;

constexpr float kKeysPerSecond = 30.f;
constexpr float kTrailSeconds = 0.11f;
constexpr float kBlinkSeconds = 0.12f;
constexpr float kShortestBlinkingClipSeconds = 2.f;

struct Frame {
  float time;
  SkeletonPose pose;
};

// `time` may be negative, since Film also asks for the moment a trail earlier. In a 1.9 s clip
// that plays once, -0.11 s gives phase -0.06, which the clamp holds at the first pose.
Pose PoseAt(const Clip& clip, float time) {
  const float phase = time / clip.roundSeconds;
  return clip.pose(clip.playback == Playback::Loop ? Repeat(phase, 1.f) : Clamp01(phase));
}

std::vector<Frame> Film(const SkeletonData& animal, const Clip& clip, float duration) {
  const bool blinks = clip.blinks && duration >= kShortestBlinkingClipSeconds;
  // A 3 s clip blinks from 2.49 s to 2.61 s. Even at the shortest length, 2 s, the blink is over
  // by 1.78 s, well before the end.
  const float blinkTime = 0.83f * duration;
  // Rounding up keeps keys at most 1/30 s apart: 0.35 s gives 11 steps and so 12 frames. The
  // duration must be above zero, as `steps` is divided by.
  const int steps = CeilToInt(duration * kKeysPerSecond);
  std::vector<Frame> frames;
  for (int step = 0; step <= steps; ++step) {
    const float time = duration * static_cast<float>(step) / static_cast<float>(steps);
    Pose pose = PoseAt(clip, time);
    if (blinks && pose.face.eyes == "open" && time >= blinkTime && time < blinkTime + kBlinkSeconds) {
      pose.face.eyes = "closed";
    }
    frames.push_back({time, Arrange(animal, pose, PoseAt(clip, time - kTrailSeconds))});
  }
  return frames;
}

// Offsets rest at 0 but scales, being ratios, rest at 1: a set-up scale of 0.5 posed at 0.6 gives
// 1.2. A set-up scale must not be zero.
float KeyValue(const BonePose& pose, const BonePose& setup, Channel channel) {
  switch (channel) {
    case Channel::X: return pose.position.x - setup.position.x;
    case Channel::Y: return pose.position.y - setup.position.y;
    case Channel::ScaleX: return pose.scale.x / setup.scale.x;
    case Channel::ScaleY: return pose.scale.y / setup.scale.y;
    default: return pose.angles.z - setup.angles.z;
  }
}

void RecordBone(const std::vector<Frame>& frames, int bone, const BonePose& setup, SkeletonData::Animation& animation) {
  for (const Channel channel : {Channel::X, Channel::Y, Channel::Rotation, Channel::ScaleX, Channel::ScaleY}) {
    const auto valueOf = [&](const Frame& frame) { return KeyValue(frame.pose.bones[bone], setup, channel); };
    const float atRest = KeyValue(setup, setup, channel);
    // The comparison is exact: one frame that differs at all gets the channel a key in every
    // frame.
    if (std::ranges::all_of(frames, [&](const Frame& frame) { return valueOf(frame) == atRest; })) continue;
    SkeletonData::BoneTimeline timeline{bone, channel};
    for (const Frame& frame : frames)
      timeline.keys.push_back({frame.time, valueOf(frame), SkeletonData::Curve::Linear});
    animation.bones.push_back(std::move(timeline));
  }
}

void RecordSlot(const std::vector<Frame>& frames, int slot, std::string_view setup,
                SkeletonData::Animation& animation) {
  SkeletonData::SlotTimeline timeline{slot};
  for (const Frame& frame : frames) {
    const std::string_view shown = frame.pose.slots[slot].attachment;
    if (timeline.keys.empty() || timeline.keys.back().attachment != shown) {
      timeline.keys.push_back({frame.time, std::string(shown)});
    }
  }
  // The first frame always makes a key, so front() exists. A slot is dropped only if it shows its
  // set-up attachment throughout.
  if (timeline.keys.size() > 1 || timeline.keys.front().attachment != setup) {
    animation.slots.push_back(std::move(timeline));
  }
}

/// What never leaves the set-up pose gets no keys, so that a clip can lie over another.
SkeletonData::Animation Record(const SkeletonData& bare, const SkeletonPose& setup, const Clip& clip) {
  SkeletonData::Animation animation{clip.name, clip.roundSeconds * static_cast<float>(clip.rounds)};
  const std::vector<Frame> frames = Film(bare, clip, animation.duration);
  for (int bone = 0; bone < std::ssize(setup.bones); ++bone) RecordBone(frames, bone, setup.bones[bone], animation);
  for (int slot = 0; slot < std::ssize(setup.slots); ++slot) {
    RecordSlot(frames, slot, setup.slots[slot].attachment, animation);
  }
  return animation;
}

}  // namespace

void AddAnimations(SkeletonData& animal) {
  const SkeletonData bare{.bones = animal.bones, .slots = animal.slots};
  const SkeletonPose atEase = Arrange(bare, {}, {});
  for (size_t bone = 0; bone < bare.bones.size(); ++bone) animal.bones[bone].setup = atEase.bones[bone];
  for (size_t slot = 0; slot < bare.slots.size(); ++slot) animal.slots[slot].attachment = atEase.slots[slot].attachment;
  for (const auto clips : {TownClips, SpeechClips, TaxiClips, RescueClips, PoliceClips, ActingClips}) {
    for (const Clip& clip : clips()) animal.animations.push_back(Record(bare, atEase, clip));
  }
}

}  // namespace Content::Figures
