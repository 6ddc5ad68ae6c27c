/*
 * Pairs each analytics event with its own spelling, so a new event needs a new row and a larger
 * array size.
 */
#pragma once

#include <array>

#include "framework/core/utility/enum_names.h"

/// The game's analytics events.
enum class GameEvents { MissionState, LicationType, CutsceneStarted, GameState };

constexpr std::array<Lumo::EnumName<GameEvents>, 4> EnumNames(GameEvents) {
  using enum GameEvents;
  return {{{MissionState, "MissionState"},
           {LicationType, "LicationType"},
           {CutsceneStarted, "CutsceneStarted"},
           {GameState, "GameState"}}};
}
