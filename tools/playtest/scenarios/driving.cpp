/*
 * Drives the car through the city by the joystick and checks that it keeps to the streets. One
 * scenario tours the districts, waits for night and notes the balance of coins, which its second
 * run compares after a restart. The other steers at random and counts the turns, to show that
 * rough handling does not bring the car to a halt.
 */
#include "tools/playtest/skills/driving.h"

#include "content/city/city_map.h"
#include "engine/ui/text.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/scenery/daytime_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tools/playtest/scenario.h"

namespace {

using Content::CityMap;

/// Where one run leaves a note for the next.
std::string NotePath() { return Platform::Folders::Cache() + "/balance"; }

std::string ShownBalance() { return Player::Find("CoinsPanel")->GetInChildren<Text>()->GetText(); }

// Call it once the game has been entered, as the check reads the car from then on.
void ExpectCarToStayOnRoad(Player& child) {
  child.EveryFrame([&child] {
    const Vec3 position = CarController::instance->transform.Position();
    if (!IsCarOnStreet()) child.Fail(fmt::format("the car left the road at ({}, {})", position.x, position.z));
    return true;
  });
}

void TourOfDistricts(Player& child) {
  using enum CityDistricts;
  constexpr std::array<std::pair<CityDistricts, std::string_view>, 9> kTour{{{OldTown, "old-town"},
                                                                             {Cottages, "cottages"},
                                                                             {Farm, "farm"},
                                                                             {Park, "park"},
                                                                             {Industrial, "industry"},
                                                                             {Building, "building-site"},
                                                                             {Port, "port"},
                                                                             {BusinessCenter, "business-centre"},
                                                                             {Beach, "beach"}}};
  EnterGame(child);
  ExpectCarToStayOnRoad(child);
  child.Shot("start");
  for (const auto& [district, name] : kTour) {
    DriveTo(child, CityMap::Get().StopIn(district));
    // Read after the arrival, so it is the road the car really stands on. A road may belong to
    // several districts, and one match is enough.
    const Road& stop = *CarController::instance->currentRoad;
    child.Expect(stop.isAllowedToStop && HasAny(stop.roadDistricts, district),
                 fmt::format("this is a stop of the {}", name));
    child.Shot(name);
  }

  const Manner patiently{.timeoutSeconds = 600.f};
  DriveOnUntil(
      child, "it is night", [] { return DaytimeController::instance->CurrentTime() < 0.1; }, patiently);
  DriveTo(child, CityMap::Get().StopIn(OldTown));
  child.Shot("night");

  // A car at rest collects no more coins, which lets the counter catch up with the balance.
  StopCar(child);
  child.Wait(3.f);
  // A near miss of the last moment may still be counting up, which takes a second.
  child.WaitUntil(
      "the counter shows the balance", [] { return ShownBalance() == std::to_string(CoinsManager::instance->Coins()); },
      1.5f);
  child.Expect(CoinsManager::instance->Coins() >= 50, "the drive has collected coins");
  Platform::Files::Write(NotePath(), ShownBalance());
}

void BalanceWasKept(Player& child) {
  EnterGame(child);
  // A missing note equals no text, so the run fails if the first one left none.
  child.Expect(ShownBalance() == Platform::Files::Read(NotePath()), "the balance is there after a restart");
}

/// Jerks the joystick about, lets go and grabs it again, for twenty minutes.
void Wander(Player& child) {
  constexpr float kSeconds = 20.f * 60.f;
  EnterGame(child);
  ExpectCarToStayOnRoad(child);
  int turns = 0;
  CarController::instance->OnTurnCompleted.Add([&turns] { ++turns; });

  // One draw from the game's random numbers seeds a stream of its own, so the steering takes no
  // further numbers from the game.
  RandomStream whim(static_cast<std::uint64_t>(Random::Range(0, 1'000'000)));
  for (const float end = Time::Now() + kSeconds; Time::Now() < end;) {
    const bool letsGo = whim.Value() < 0.15f;
    // Side and speed are drawn even when the joystick is let go, so each round starts with the
    // same number of draws.
    const float side = whim.Range(-1.5f, 1.5f);
    const float speed = whim.Range(-1.f, 1.5f);
    if (letsGo) child.Release();
    // About half of the holds last 1 to 10 frames and the rest 1 to 90, which mixes quick jerks
    // with long pushes.
    for (int frames = whim.Range(1, whim.Value() < 0.5f ? 10 : 90); frames > 0; --frames) {
      if (!letsGo) Steer(child, side, speed);
      child.WaitFrames(1);
    }
  }
  StopCar(child);
  // Over the 1200 seconds this asks for little more than one turn in 12 seconds, yet a car that
  // got stuck early would miss it.
  child.Expect(turns > 100, "the car has kept driving and turning");
}

// The second run has no preparation, as it relies on the progress and the note that the first left
// in their home.
const Scenario drive("drive", {{.prepare = SkipTutorial, .play = TourOfDistricts}, {.play = BalanceWasKept}});
const Scenario wander("wander", {{.prepare = SkipTutorial, .play = Wander}});

}  // namespace
