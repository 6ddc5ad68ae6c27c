#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

class Director;
struct Timeline;

/// What a clip does during one playing of a cut-scene.
class Playable {
 public:
  virtual ~Playable() = default;

  virtual void OnPlay() {}
  /// Every frame from `OnPlay` on. `time` is the clip's own; `weight` rises and falls with its blends.
  virtual void OnFrame(float /*time*/, float /*weight*/) {}
  /// At the clip's end, or when the cut-scene is stopped during it.
  virtual void OnStop() {}
  /// When the cut-scene ends or is stopped, whether or not the clip was reached.
  virtual void OnTimelineStop() {}
};

/// What a clip plays. Derive from it for a new kind of clip.
class ClipAsset {
 public:
  enum Capability { kNone = 0, kLooping = 1, kClipIn = 2, kSpeedMultiplier = 4, kBlending = 8 };
  static constexpr double kDefaultDuration = 5.0;

  virtual ~ClipAsset() = default;

  /// Called each time that the director begins. Null for a clip that does nothing.
  virtual std::unique_ptr<Playable> CreatePlayable(Director& director) = 0;
  virtual double Duration() const { return kDefaultDuration; }
  virtual int Capabilities() const { return kNone; }

  std::string name;
};

struct TimelineClip {
  std::shared_ptr<ClipAsset> asset;
  float start = 0.f;
  /// 0 takes the asset's, as it is once the playable has been made.
  float duration = 0.f;
  float clipIn = 0.f;
  float speed = 1.f;
  float blendIn = 0.f;
  float blendOut = 0.f;
  std::string displayName;
};

class Track {
 public:
  virtual ~Track() = default;

  /// Called once, when a director is given the track's timeline.
  virtual void OnEnable(const Timeline& /*timeline*/) {}

  std::string name;
  std::vector<TimelineClip> clips;
};

/// A cut-scene: tracks of clips, on a time line of `duration` seconds.
struct Timeline {
  /// Where a camera stands and what it looks at, in the space of its parent.
  struct View {
    Vec3 from;
    Vec3 at;
  };

  Timeline(std::string timelineName, float seconds) : name(std::move(timelineName)), duration(seconds) {}

  /// Plays the clip on `root` from `start`. Its last pose holds until the cut-scene stops, when it is taken back.
  Timeline& Animate(Ref<GameObject> root, AnimationClip clip, float start = 0.f);
  /// Cuts to `first` at `start` and glides to `last`.
  Timeline& Shot(Ref<Transform> camera, float start, float end, View first, View last, Ease ease = Ease::InOutSine);
  /// A call at a moment. A skip leaves out the cues that were not reached.
  Timeline& Cue(float time, Action<> action);
  Timeline& Add(std::shared_ptr<Track> track);

  std::string name;
  float duration;
  std::vector<std::shared_ptr<Track>> tracks;
};

/// Plays a timeline. Deactivating its object stops it.
class Director final : public Component {
 public:
  explicit Director(Timeline timeline);

  /// From the beginning; the first frame's state is set inside the call.
  void Play();
  /// Also the way to skip.
  void Stop();
  bool IsPlaying() const { return _isPlaying; }
  float CurrentTime() const { return _time; }
  float Duration() const { return _timeline.duration; }

  bool IsUnscaled() const { return _isUnscaled; }
  void SetUnscaled(bool unscaled) { _isUnscaled = unscaled; }

 private:
  struct Performance;

  void Animate() override;
  void OnDisable() override { Stop(); }
  void Evaluate();

  Timeline _timeline;
  std::vector<std::shared_ptr<Performance>> _performances;
  float _time = 0.f;
  bool _isPlaying = false;
  bool _isUnscaled = false;
};
