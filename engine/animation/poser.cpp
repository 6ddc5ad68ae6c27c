/*
 * Lays weighted clip poses over whatever pose the objects already have. `Add` gathers offsets for
 * each path, and `Apply` writes each sum over the remembered rest pose and clears it, so the
 * offsets must be added again before every `Apply`. `Drive` and `RaiseEvents` bypass these sums
 * and act at once.
 */
#include "engine/animation/poser.h"

namespace {

template <class Channel, class T, class Combine>
void Write(Channel& channel, Transform& transform, T (Transform::*get)() const, Transform& (Transform::*set)(T),
           Combine combine) {
  const Vec3 sum = std::exchange(channel.sum, kZero);
  if (sum == kZero && !channel.isPosed) return;
  // A value that differs from the last one written was set by other code and becomes the new rest.
  // With rest 2 and offset 3 this writes 5; if 7 is read next time, the rest becomes 7 and the
  // same offset gives 10.
  if (const T now = (transform.*get)(); !channel.isPosed || now != channel.written) channel.rest = now;
  channel.isPosed = sum != kZero;
  (transform.*set)(channel.isPosed ? combine(channel.rest, sum) : channel.rest);
  // Read back, so that a change made by storing the value is not taken for another's pose.
  channel.written = (transform.*get)();
}

}  // namespace

void Poser::Add(const AnimationClip& clip, float time, float weight) {
  for (const AnimationClip::PoseTrack& track : clip.poseTracks) {
    Target& target = Find(track.path);
    const Vec3 value = Sample(track.curve, time);
    switch (track.property) {
      case AnimationClip::Property::Position: target.position.sum += value * weight; break;
      case AnimationClip::Property::Rotation: target.rotation.sum += value * weight; break;
      // Scale is summed as growth from 1: 1.5 at weight 0.5 adds 0.25.
      case AnimationClip::Property::Scale: target.scale.sum += (value - kOne) * weight; break;
    }
  }
}

void Poser::Apply() {
  // One that has gone is looked for again when a clip next names it.
  std::erase_if(_targets, [](const Target& target) { return !target.transform; });
  for (Target& target : _targets) {
    Transform& transform = *target.transform;
    Write(target.position, transform, &Transform::LocalPosition, &Transform::SetLocalPosition,
          [](Vec3 rest, Vec3 offset) { return rest + offset; });
    Write(target.rotation, transform, &Transform::LocalRotation, &Transform::SetLocalRotation,
          [](Quat rest, Vec3 angles) { return rest * Euler(angles); });
    Write(target.scale, transform, &Transform::LocalScale, &Transform::SetLocalScale,
          [](Vec3 rest, Vec3 growth) { return rest * (kOne + growth); });
  }
}

void Poser::Drive(const AnimationClip& clip, float time) {
  for (const AnimationClip::ValueTrack& track : clip.valueTracks) {
    if (const Ref<Transform> target = Find(track.path).transform)
      track.set(target->gameObject, Sample(track.curve, time));
  }
}

void Poser::RaiseEvents(const AnimationClip& clip, float from, float to) {
  for (const AnimationClip::ClipEvent& event : clip.events) {
    // Counts how often the event has come up by `time`. With length 2 and the event at 0.5, time
    // 4.6 gives 1 + 2 = 3. The counts are only compared, so one call raises an event once at most,
    // however many loops it spans.
    const auto timesPassed = [&](float time) {
      if (time < event.time) return 0;
      return clip.loops && clip.length > 0.f ? 1 + FloorToInt((time - event.time) / clip.length) : 1;
    };
    if (timesPassed(to) > timesPassed(from) && event.call && _root) {
      Guarded(typeid(AnimationClip), [&] { event.call(_root->gameObject); });
    }
  }
}

// The reference lasts until a later call adds a target, which may move the vector's storage.
Poser::Target& Poser::Find(const std::string& path) {
  const auto found = std::ranges::find(_targets, path, &Target::path);
  if (found != _targets.end()) return *found;
  return _targets.emplace_back(path, path.empty() || !_root ? _root : _root->Find(path));
}
