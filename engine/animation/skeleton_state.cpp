/*
 * Keeps a stack of layers for each track and mixes them into a pose on demand. Advance first moves
 * the fades and the older layers, then steps the current layer, which may start the next animation
 * in the queue. Notices are gathered on the way and raised after the loop over the tracks, because
 * a listener that starts an animation changes the layers that the loop works on.
 */
#include "engine/animation/skeleton_state.h"

#include <algorithm>
#include <utility>

#include "engine/animation/skeleton_pose.h"
#include "platform/log.h"

namespace {

// An animation without length does not loop: AdvanceCurrent takes the duration off once a round,
// and taking off 0 would never end.
bool Loops(const TrackEntry& entry) { return entry.playback == Playback::Loop && entry.animation->duration > 0.f; }

}  // namespace

float TrackEntry::AnimationTime() const {
  return Loops(*this) ? Repeat(time, animation->duration) : std::min(time, animation->duration);
}

void AnimationState::SetAnimation(int track, std::string_view name, Playback playback) {
  const SkeletonData::Animation* animation = Find(name);
  if (!animation) return;
  _tracks.at(track).queue.clear();
  Begin(_tracks[track], {animation, playback});
}

void AnimationState::AddAnimation(int track, std::string_view name, Playback playback) {
  // A track that is fading out counts as empty here, so the animation starts at once.
  if (!GetCurrent(track)) return SetAnimation(track, name, playback);
  if (const SkeletonData::Animation* animation = Find(name)) _tracks[track].queue.push_back({animation, playback});
}

void AnimationState::SetEmptyAnimation(int track) {
  if (!GetCurrent(track)) return;
  _tracks[track].queue.clear();
  Begin(_tracks[track], {});
}

void AnimationState::ClearTracks() { _tracks = {}; }

TrackEntry* AnimationState::GetCurrent(int track) {
  std::vector<Layer>& layers = _tracks.at(track).layers;
  return layers.empty() || !layers.back().entry.animation ? nullptr : &layers.back().entry;
}

void AnimationState::Advance(float seconds) {
  seconds *= timeScale;
  if (seconds <= 0.f) return;
  std::vector<Notice> notices;
  for (Track& track : _tracks) {
    if (track.layers.empty()) continue;
    AdvanceFades(track, seconds);
    AdvanceCurrent(track, seconds, notices);
  }
  for (const Notice& notice : notices) (*notice.event)(notice.name);
}

SkeletonPose AnimationState::Pose() const {
  SkeletonPose pose(_data);
  const auto apply = [this](const TrackEntry& entry, SkeletonPose& target) {
    if (entry.animation) target.Apply(_data, *entry.animation, entry.AnimationTime());
  };
  for (const Track& track : _tracks) {
    if (track.layers.empty()) continue;
    // AdvanceFades caps the weight at exactly 1, so the comparison holds once a fade is done.
    if (track.layers.back().weight == 1.f) {
      apply(track.layers.back().entry, pose);
      continue;
    }
    // Each layer is laid over the tracks below, not over the layer before it, so channels it has
    // no keys for fade back to those tracks. With a bone at 0 below, an old layer at full weight
    // that puts it at 10 and a new one at half weight that puts it at 20, the result is 15.
    const SkeletonPose below = pose;
    for (const Layer& layer : track.layers) {
      SkeletonPose target = below;
      apply(layer.entry, target);
      pose.BlendTowards(target, SmoothStep(0.f, 1.f, layer.weight));
    }
  }
  return pose;
}

const SkeletonData::Animation* AnimationState::Find(std::string_view name) const {
  const SkeletonData::Animation* animation = _data.FindAnimation(name);
  if (!animation) Log::Error("The figure has no animation \"{}\"", name);
  return animation;
}

void AnimationState::Begin(Track& track, TrackEntry entry) {
  // What never got to play is not worth fading from, and would pile up while the figure stands still.
  if (!track.layers.empty() && !track.layers.back().hasBegun) track.layers.pop_back();
  // Only track 0 has a first pose to show whole at once; track 1 fades in over it. A weight of 1
  // when there is no fade time also keeps AdvanceFades from dividing by 0.
  const bool isFirstPose = track.layers.empty() && &track == &_tracks.front();
  track.layers.push_back({entry, isFirstPose || _data.crossFadeSeconds <= 0.f ? 1.f : 0.f});
}

void AnimationState::AdvanceFades(Track& track, float seconds) const {
  // Goes from the newest layer down to the first at full weight. That one hides all beneath it, so
  // they are erased.
  for (size_t index = track.layers.size(); index-- > 0;) {
    Layer& layer = track.layers[index];
    // The current layer's time is moved by AdvanceCurrent, and must not be moved twice.
    if (index + 1 < track.layers.size()) layer.entry.time += seconds;
    if (layer.weight < 1.f) layer.weight = std::min(1.f, layer.weight + seconds / _data.crossFadeSeconds);
    if (layer.weight < 1.f) continue;
    track.layers.erase(track.layers.begin(), track.layers.begin() + index);
    return;
  }
}

void AnimationState::AdvanceCurrent(Track& track, float seconds, std::vector<Notice>& notices) {
  Layer& layer = track.layers.back();
  const bool isFirstStep = !std::exchange(layer.hasBegun, true);
  TrackEntry& entry = layer.entry;
  if (!entry.animation) return;
  const SkeletonData::Animation& animation = *entry.animation;

  // Each pass covers the part of one round that this step touches.
  float from = entry.AnimationTime();
  float to = from + seconds;
  bool includesStart = isFirstStep;
  bool hasEnded = false;
  do {
    for (const SkeletonData::EventKey& key : animation.events) {
      // The start is left out because the step before already covered it. Only a first step or a
      // new round takes it in, so a key at 0 is raised too.
      if ((key.time > from || (includesStart && key.time == from)) && key.time <= to) {
        notices.push_back({&OnEvent, key.name});
      }
    }
    // With a duration of 1 s, a step from 0.9 to 2.2 makes three passes, 0.9 to 1, 0 to 1 and 0 to
    // 0.2, and completes twice.
    if (to < animation.duration) break;
    // An animation held at its end has `from` at the duration, so it does not complete again at
    // every step.
    if (from < animation.duration || includesStart) notices.push_back({&OnComplete, animation.name});
    hasEnded = true;
    from = 0.f;
    to -= animation.duration;
    includesStart = true;
  } while (Loops(entry) && track.queue.empty());
  // A loop's time stays small, so that it is as exact after an hour as at first.
  entry.time = Loops(entry) ? to : entry.time + seconds;

  if (!hasEnded) return;
  if (!track.queue.empty()) {
    // The next animation starts from 0; the rest of this step is not carried over. Begin changes
    // the layers, so `layer` and `entry` must not be used after it.
    Begin(track, track.queue.front());
    track.queue.erase(track.queue.begin());
  } else if (!Loops(entry) && &track != &_tracks.front()) {
    Begin(track, {});
  }
}
