#include "tools/bench/place.h"
#include "tools/playtest/skills/driving.h"

namespace {

/// From the old town through the cottages to the beach, and down the coast into the towers.
void DriveAcrossTown(Player& child) {
  child.Wait(1.f);
  DriveTo(child, {9, 9});
  DriveTo(child, {15, 20});
}

const Place city("city", {.prepare = SkipTutorial, .reach = EnterGame, .play = DriveAcrossTown});

}  // namespace
