/*
 * Registers two places, the main menu left to itself and the garage while a taxi is chosen;
 * constructing each constant is what adds it to the list.
 */
#include "tools/bench/place.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

void ReachMenu(Player& child) { ArriveAt(child, "MainMenu"); }
void WatchMenu(Player& child) { child.Wait(6.f); }

void ReachGarage(Player& child) {
  EnterGame(child);
  child.Wait(6.f);
  ChooseMission(child, MissionType::Taxi);
}

void LookAtEveryTaxi(Player& child) { ChooseCar(child, "Taxi7"); }

// Without a `prepare`, which the bench skips when it is empty.
const Place menu("menu", {.reach = ReachMenu, .play = WatchMenu});
const Place garage("garage", {.prepare = SkipTutorial, .reach = ReachGarage, .play = LookAtEveryTaxi});

}  // namespace
