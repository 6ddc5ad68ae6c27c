#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/playtest/player.h"

/// Somewhere in the game that is worth measuring. Define one at namespace scope in the places folder:
///
///     const Place city("city", {.prepare = SkipTutorial, .reach = EnterGame, .play = DriveNorth});
class Place {
 public:
  struct Visit {
    /// Before the application starts.
    std::function<void(Player::Setup& setup)> prepare;
    /// Not measured, but for the last scene load on the way.
    std::function<void(Player& child)> reach;
    /// Some seconds of play. It is measured twice: once with nothing drawn, and once drawn.
    std::function<void(Player& child)> play;
  };

  Place(std::string name, Visit visit) { All().emplace(std::move(name), std::move(visit)); }

  static std::map<std::string, Visit>& All() {
    static std::map<std::string, Visit> places;
    return places;
  }
};
