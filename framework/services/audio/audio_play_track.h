#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/sequencer.h"
#include "framework/services/audio/audio_handler.h"

// Cut-scene sound that goes through the audio groups and follows the player's language:
//
//     auto voices = std::make_shared<AudioPlayTrack>(AudioGroupSettings::VOICE);
//     voices->clips.push_back({.asset = std::make_shared<AudioPlayName>("Stop thief"), .start = 1.5f});
//     timeline.Add(voices);
//
// Inside `Lumo` this namespace hides the engine's `Timeline`, which is `::Timeline` there.
namespace Lumo::Timeline {

/// Sounds for as long as the sequencer is inside its clip.
class AudioPlayBehaviour final : public Playable {
 public:
  void OnPlay() override;
  void OnFrame(float time, float weight) override;
  void OnStop() override;

  Audio::AudioHandler stream;
  Audio::PlayingSound playing;
};

class AudioPlayAsset : public ClipAsset {
 public:
  static double CalculateDuration(const AudioClip& clip);
  static double CalculatePitch(const AudioClip& clip, double required_duration);

  /// Null, and so silent, while the request has no clip.
  std::unique_ptr<Playable> CreatePlayable(Director& director) override;
  double Duration() const override;
  int Capabilities() const override;
  virtual std::string ToString() const = 0;

  /// Every playing gets a copy. Its request's volume and loop are the asset's to set; the rest comes from the track.
  AudioPlayBehaviour audio;
  double total_duration = 0.0;
};

class AudioPlayClip : public AudioPlayAsset {
 public:
  static constexpr std::string_view displayName = "Audio Clip";

  explicit AudioPlayClip(AudioClipPtr sound = {}) : clip(std::move(sound)) {}

  std::unique_ptr<Playable> CreatePlayable(Director& director) override;
  std::string ToString() const override;
  void RefreshState();

  AudioClipPtr clip;
};

class AudioPlayName : public AudioPlayAsset {
 public:
  static constexpr std::string_view displayName = "Audio In Resources";

  explicit AudioPlayName(std::string soundName = {}) : clipName(std::move(soundName)) {}

  static AudioClipPtr GetClip(std::string_view clipName);

  std::unique_ptr<Playable> CreatePlayable(Director& director) override;
  std::string ToString() const override;
  void SetStretching(const AudioClip& clip);

  std::string clipName;
  /// How long the line is in the language that the cut-scene was timed for.
  double standard_duration = 0.0;
  /// A translation may be sped up or slowed down a little toward that length.
  bool allow_stretching = false;
};

class BlanderTrackBehaviour final : public Playable {};

class AudioPlayTrack : public Track {
 public:
  explicit AudioPlayTrack(int groupIndex = 0) : group(groupIndex) {}

  void OnEnable(const ::Timeline& timeline) override;
  /// Hands the track's settings to its clips.
  void RefreshTrack();
  void RefreshClip(TimelineClip& clip);
  void ResetName();
  void RefreshName() {}

  int group;
  bool allowDuplicate = true;
  AudioMixerGroupPtr mixerGroup;
  BlanderTrackBehaviour blenderBehaviour;

 private:
  std::string _timelineName;
};

}  // namespace Lumo::Timeline
