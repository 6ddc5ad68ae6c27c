/*
 * Registers a police chase as a place to measure: `reach` chases until the car is on the highway,
 * so that `play` measures the chase from there on.
 */
#include "tools/playtest/skills/police.h"

#include "game/driving/car/car_controller.h"
#include "tools/bench/place.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"

namespace {

void ChooseChase(Player::Setup& setup) {
  SkipTutorial(setup);
  setup.tuning.hasBankRobberies = false;
}

void ChaseOntoHighway(Player& child) {
  StartMission(child, MissionType::Police);
  SkipCutScene(child);
  ChaseUntil(child, "the car is on the highway",
             [] { return CarController::instance->CurrentDriveMode() == CarController::DriveMode::Highway; });
}

/// The radar covers half of the screen.
void ChaseUnderRadar(Player& child) {
  // Set on each call, because the play runs once undrawn and once drawn, and each run needs its
  // own eight seconds.
  const float end = Time::Now() + 8.f;
  ChaseUntil(child, "the time is up", [end] { return Time::Now() > end; });
}

const Place police("police", {.prepare = ChooseChase, .reach = ChaseOntoHighway, .play = ChaseUnderRadar});

}  // namespace
