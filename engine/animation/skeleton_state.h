#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/scene/event.h"

struct SkeletonPose;

enum class Playback { Once, Loop };

/// One playing of an animation on a track.
struct TrackEntry {
  /// Where in the animation it stands: wrapped when it loops, else held at the end.
  float AnimationTime() const;

  const SkeletonData::Animation* animation = nullptr;
  Playback playback = Playback::Once;
  float time = 0.f;  ///< Seconds played. Setting it skips the events in between.
};

/// What a figure is playing. Track 1 lies over track 0 wherever its animation has keys. An animation played once holds
/// its last pose on track 0; on track 1 it fades out and leaves the figure to track 0.
class AnimationState {
 public:
  static constexpr int kTrackCount = 2;

  explicit AnimationState(const SkeletonData& data) : _data(data) {}

  /// Cross-fades to the animation now and drops the track's queue. An unknown name is logged and changes nothing.
  void SetAnimation(int track, std::string_view name, Playback playback);
  /// Queues it after the track's last animation; a looping one gives way at the end of a round.
  void AddAnimation(int track, std::string_view name, Playback playback);
  /// Fades the track out and drops its queue.
  void SetEmptyAnimation(int track);
  /// Back to the set-up pose at once. Listeners stay.
  void ClearTracks();

  /// Null when the track is empty. Good until the state next changes.
  TrackEntry* GetCurrent(int track);

  /// Moves time on, then raises what came to pass. Listeners may start animations.
  void Advance(float seconds);
  SkeletonPose Pose() const;

  float timeScale = 1.f;
  /// With the name of an event key that was passed.
  Event<std::string_view> OnEvent;
  /// With the name of an animation that reached its end, which a looping one does every round.
  Event<std::string_view> OnComplete;

 private:
  struct Layer {
    TrackEntry entry;  // Without an animation it stands for the tracks below.
    float weight = 1.f;
    bool hasBegun = false;
  };

  struct Track {
    std::vector<Layer> layers;  // The last is current; the others are fading out beneath it.
    std::vector<TrackEntry> queue;
  };

  struct Notice {
    const Event<std::string_view>* event;
    std::string_view name;
  };

  const SkeletonData::Animation* Find(std::string_view name) const;
  void Begin(Track& track, TrackEntry entry);
  void AdvanceFades(Track& track, float seconds) const;
  void AdvanceCurrent(Track& track, float seconds, std::vector<Notice>& notices);

  const SkeletonData& _data;
  std::array<Track, kTrackCount> _tracks;
};
