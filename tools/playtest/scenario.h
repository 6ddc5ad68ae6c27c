#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/player.h"

/// From one start of the application to its end. Each run has a process of its own; all of a scenario's share one home.
struct Run {
  /// Before the application starts: the one place to choose the `setup`, to change `Platform::Device()`, to replace a
  /// service and to write preferences or files.
  std::function<void(Player::Setup& setup)> prepare;
  std::function<void(Player& child)> play;
  /// For a run whose `prepare` points the game at a server of its own on this machine. Any other dies the moment it
  /// opens an internet socket, as the shipped settings name no server.
  bool hasOwnServer = false;
};

/// Registers a scenario, which also makes it a test. Define one at namespace scope in the scenarios folder:
///
///     const Scenario taxi("taxi-city", {{.prepare = SkipTutorial, .play = TaxiCity}, {.play = CoinsWereKept}});
class Scenario {
 public:
  struct Options {
    std::uint64_t seed = 1;
    /// Empty for a fresh temporary one.
    std::string home;
    std::string shotsFolder;
    /// The screen each run starts with, unless its `prepare` chooses another.
    std::optional<Platform::PixelSize> screen;
    /// Where each run writes what the speakers would have played; empty for silence.
    std::string mixFolder;
    /// The only audio group that is heard in the mix, by its number; none for all.
    std::optional<int> heardGroup;
    /// Draws every frame, as a device does, though only shots are kept. The run is the same as without.
    bool drawsEveryFrame = false;
    /// Where every `everyFrames`th frame of each run is kept as a picture, to be watched frame by frame; empty for
    /// none. Keeping them draws every frame, which leaves the run as it is.
    std::string framesFolder;
    int everyFrames = 1;
    /// The first frame of a run that is kept, to look at one moment of a long run.
    std::int64_t firstFrame = 0;
  };

  Scenario(std::string name, std::vector<Run> runs);
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;
  ~Scenario();

  static const std::map<std::string, const Scenario*>& All();

  /// Plays the runs in turn, up to the first that fails. The last line printed is the verdict, with its reason.
  bool Play(const Options& options) const;

 private:
  std::string _name;
  std::vector<Run> _runs;
};
