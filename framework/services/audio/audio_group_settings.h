#pragma once

#include <string>

namespace Lumo::Audio {

struct AudioGroupSettings {
  /// The groups that the framework itself addresses.
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  /// A group has no other name than this one, which also ends the keys of its saved volume and mute.
  static std::string GetDefaultNameGroup(int index) {
    switch (index) {
      case FX: return "FX";
      case VOICE: return "VOICE";
      case MUSIC: return "MUSIC";
      default: return "Id " + std::to_string(index);
    }
  }

  /// Plays on through scene changes, and follows the music volume.
  bool isMusicLike = false;
  /// Plays one sound at a time.
  bool isSoloGroup = false;
  float volume_multiplier = 1.f;
};

}  // namespace Lumo::Audio
