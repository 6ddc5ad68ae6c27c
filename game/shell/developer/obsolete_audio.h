#pragma once

#include "framework/services/audio/audio_play_track.h"

/// The names under which older cut-scenes know the framework's sound classes.
namespace LumoObsolete {

class AudioPlayClip final : public Lumo::Timeline::AudioPlayClip {
 public:
  using Lumo::Timeline::AudioPlayClip::AudioPlayClip;
};

class AudioPlayName final : public Lumo::Timeline::AudioPlayName {
 public:
  using Lumo::Timeline::AudioPlayName::AudioPlayName;
};

class AudioPlayTrack final : public Lumo::Timeline::AudioPlayTrack {
 public:
  using Lumo::Timeline::AudioPlayTrack::AudioPlayTrack;
};

}  // namespace LumoObsolete
