/*
 * Plays the taxi mission through to its pay, repeats it after a restart, and lets it run out of
 * time. The ride is followed through the game's own state: an inactive TouchController means that
 * the game has taken the wheel, and an inactive passenger is out of sight. Coins are compared as
 * differences, because passing traffic closely pays as well.
 */
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/taxi/taxi_character.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/progress/game_settings.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/screens.h"

namespace {

// Needs a taxi mission that has set its character. After a failed ride the character is still
// there, only switched off.
GameObject& Passenger() { return MissionsController::instance->currentTaxiCharacter->gameObject; }
float DistanceToCar(const GameObject& object) {
  return Distance(object.transform.Position(), CarController::instance->transform.Position());
}

// Call it while the child has the wheel, or the second wait is over at once. The first stops 22
// units away, so that the picture shows the approach before the game parks the taxi.
void DriveUpToPointer(Player& child, std::string_view shot) {
  FollowArrowUntil(child, "the pointer is near", [] { return DistanceToCar(*Player::Find("TaxiPointer")) < 22.f; });
  child.Shot(shot);
  FollowArrowUntil(child, "the taxi parks", [] { return !TouchController::Active(); });
}

void ExpectFreeDriving(Player& child) {
  const Vec3 start = CarController::instance->transform.Position();
  // Measured in a straight line from the start, so a car that circles or is held up does not pass.
  DriveOnUntil(child, "the car has driven on",
               [start] { return Distance(CarController::instance->transform.Position(), start) > 40.f; });
  ExpectNextOffer(child);
}

void TaxiCity(Player& child) {
  StartMission(child, MissionType::Taxi);
  child.Wait(1.f);
  child.Expect(static_cast<bool>(Player::Find("DispatcherWindow")), "the dispatcher gives the briefing");
  LookInEveryShape(child, "dispatcher");

  DriveUpToPointer(child, "passenger-waits");
  child.Wait(2.f);
  child.Expect(Player::PlaceOf(Passenger()) && DistanceToCar(Passenger()) < 4.f, "the passenger comes to the door");
  LookInEveryShape(child, "at-the-door");
  // Boarding is caught by time alone, so this wait has to match the length of the animation.
  child.Wait(2.4f);
  child.Shot("get-in");
  child.WaitUntil("the wheel is given back", TouchController::Active);
  child.Expect(!Passenger().ActiveSelf() && !Player::Find("DispatcherWindow"), "only the taxi is left to see");

  DriveUpToPointer(child, "destination");
  child.WaitUntil("the passenger steps out",
                  [] { return Passenger().ActiveSelf() && DistanceToCar(Passenger()) < 4.f; });
  child.Wait(1.5f);
  LookInEveryShape(child, "drop-off");
  child.WaitUntil("the ride is celebrated", IsCompletePanelOpen);
  child.Wait(2.5f);
  LookInEveryShape(child, "complete", {.main = {"MissionComplete/Panel/Close"}, .whole = {"MissionComplete/Panel"}});

  // Read after the ride and before the result is closed, so that coins for near misses on the way
  // stay out of the sum. With 250 here, 350 must follow.
  const int balance = CoinsManager::instance->Coins();
  CloseResult(child);
  child.Expect(CoinsManager::instance->Coins() == balance + 100, "the ride pays 100 coins");
  ExpectNextOffer(child);
  child.Shot("next-offer");
  ExpectFreeDriving(child);
}

/// Twice, since the second start comes from a scene that has already had its mission.
void RideIsRememberedAndCanBeRepeated(Player& child) {
  // Relies on TaxiCity having finished a ride in the step before.
  child.Expect(GameSettings::IsMissionOfTypeCompleted(MissionType::Taxi), "the ride is remembered after a restart");
  for (int ride = 0; ride < 2; ++ride) {
    StartMission(child, MissionType::Taxi);
    RideTaxi(child);
    CloseResult(child);
    ExpectNextOffer(child);
  }
}

void TaxiTimeout(Player& child) {
  StartMission(child, MissionType::Taxi);
  const int balance = CoinsManager::instance->Coins();
  const int earlierNearMisses = child.CountLogged(">REWARD<");
  // No result may open for 58 s, and the failure must then follow within 3 s, which holds the
  // limit to about a minute.
  child.Expect(!child.WaitAtMost(58.f, IsResultOpen), "the passenger waits for a minute");
  child.Shot("last-seconds");
  child.WaitUntil("the time is up", IsFailedWindowOpen, 3.f);
  child.Wait(1.f);
  LookInEveryShape(child, "failed", {.main = {"Confirm"}, .whole = {"MissionFailed/Panel"}});
  child.Expect(!Passenger().ActiveSelf() && !Player::Find("TaxiPointer"), "the passenger and the pointer have gone");

  CloseResult(child);
  // Every fifth near miss pays one coin, so the whole division drops the rest: 12 new log lines
  // make 2 coins.
  const int paidForPassingTraffic = (child.CountLogged(">REWARD<") - earlierNearMisses) / 5;
  child.Expect(CoinsManager::instance->Coins() == balance + paidForPassingTraffic, "a failed ride pays nothing");
  child.Expect(!GameSettings::IsMissionOfTypeCompleted(MissionType::Taxi), "a failed ride does not count");
  DriveTo(child, MissionsController::instance->currentStartPoint);
  ExpectFreeDriving(child);
}

const Scenario taxiCity("taxi-city", {{.prepare = StayInCity, .play = TaxiCity},
                                      {.prepare = StayInCity, .play = RideIsRememberedAndCanBeRepeated}});
// A scenario of its own, since its check that no taxi ride counts could not hold after a completed
// one.
const Scenario taxiTimeout("taxi-timeout", {{.prepare = StayInCity, .play = TaxiTimeout}});

}  // namespace
