#pragma once

#include <array>
#include <string_view>

/// The game's analytics events.
enum class GameEvents { MissionState, LicationType, CutsceneStarted, GameState };

/// The member's name, which is the event's.
constexpr std::string_view NameOf(GameEvents event) {
  constexpr std::array kNames{"MissionState", "LicationType", "CutsceneStarted", "GameState"};
  return kNames.at(static_cast<std::size_t>(event));
}
