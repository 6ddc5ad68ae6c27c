/*
 * Plays the police missions to their possible ends: the criminals are caught, the stolen money is
 * gathered during the chase or after it, or they escape in the city or on the highway. Each run's
 * setup leaves one kind of crime switched on, so the start scene, the car and the finale to expect
 * are known beforehand. Most runs pass through BeginChase, which leads from the menu to the
 * ramming, then through a chase of their own, and finish by driving on in the city until the next
 * mission is offered. The police-full-speed runs check only that simple driving wins.
 */
#include "tools/playtest/skills/police.h"

#include "engine/animation/sequencer.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/missions/police/criminals_capture_zone.h"
#include "game/shell/progress/game_settings.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

using Content::Tuning;
using State = MissionsController::State;
using Viewer = void (*)(Player& child);

constexpr char kChosenCar[] = "PoliceCar4";
constexpr int kReward = 100;
constexpr float kLongestEscapeSeconds = 400.f;

// Builds a setup function for one crime. All three flags are cleared first and the one that the
// member pointer names is set last; the other way round, it would be cleared again.
auto Only(bool Tuning::*crime) {
  return [crime](Player::Setup& setup) {
    SkipTutorial(setup);
    setup.tuning.hasWaterAttacks = setup.tuning.hasCarThefts = setup.tuning.hasBankRobberies = false;
    setup.tuning.*crime = true;
  };
}

bool IsOnHighway() { return CarController::instance->CurrentDriveMode() == CarController::DriveMode::Highway; }
bool IsFinalePlaying() { return static_cast<bool>(PlayingCutScene()); }
int BagCount() { return MissionsController::instance->currentlyGatheredMoneyBags; }

void ExpectScene(Player& child, std::string_view name) {
  child.WaitUntil(
      fmt::format("{} plays", name),
      [name] { return PlayingCutScene() && PlayingCutScene()->gameObject.Name() == name; }, 1.f);
}

// On return the car has been rammed and the chase is on. The view decides whether the opening
// scene is watched to its end or skipped.
void BeginChase(Player& child, std::string_view startScene, Viewer view) {
  EnterGame(child);
  child.Wait(6.f);
  ChooseMission(child, MissionType::Police);
  ChooseCar(child, kChosenCar);
  child.Wait(1.f);
  child.Shot("garage");
  LeaveGarage(child);
  ExpectScene(child, startScene);
  view(child);
  PatrolUntilRammed(child);
  child.Shot("rammed");
}

void DriveOnInCity(Player& child) {
  // After a finale or an escape the car may still be on the highway, where a tile of the city
  // cannot be the next goal, so the child first drives until it has left.
  DriveOnUntil(child, "the car is in the city", std::not_fn(IsOnHighway));
  DriveTo(child, {9, 29});
  ExpectNextOffer(child);
}

void EnjoyFinale(Player& child, std::string_view finale, Viewer view) {
  ExpectScene(child, finale);
  // The scene gets two frames before the car is looked for in it.
  child.WaitFrames(2);
  child.Expect(static_cast<bool>(Player::Find(fmt::format("PlayersCar/Body/{}", kChosenCar))),
               "the finale shows the chosen car");
  view(child);
  child.WaitUntil("the mission is celebrated", IsCompletePanelOpen);
  child.Expect(GameSettings::IsMissionOfTypeCompleted(MissionType::Police), "the mission is marked completed");
  // Read before the result is closed, because the reward is awaited after that: with 250 coins
  // here, the wait ends at 350 or more.
  const int coins = GameSettings::GetCoinsAmount();
  CloseResult(child);
  child.WaitUntil(
      "the reward is paid", [coins] { return GameSettings::GetCoinsAmount() >= coins + kReward; }, 10.f);
  DriveOnInCity(child);
}

Run Catch(bool Tuning::*crime, const char* startScene, const char* criminalsCar, const char* finale, Viewer view) {
  // The function runs long after Catch has returned, so it copies what it captures; the names are
  // plain pointers and must point to text that lives on, as literals do.
  const auto play = [=](Player& child) {
    BeginChase(child, startScene, view);
    child.Expect(static_cast<bool>(Player::Find(criminalsCar)), "the criminals drive the right car");
    ChaseUntil(child, "the criminals head for the highway",
               [] { return !CriminalsAutopilot::instance->MovingToIntermediatePoint(); });
    child.Shot("city-chase");
    ChaseUntil(child, "the car is on the highway", IsOnHighway);
    // Taken only once the car is on the highway, the part of the chase in which the ring fills.
    const Ref<CriminalsCaptureZone> zone = CarController::instance->criminalsCaptureZone();
    // Stopping at 0.6 gives a picture of the ring partly filled. A full ring is recognised by the
    // finale that it starts.
    ChaseUntil(child, "the ring is more than half full", [zone] { return zone->captureState > 0.6f; });
    child.Shot("ring");
    ChaseUntil(child, "the ring is full", IsFinalePlaying);
    EnjoyFinale(child, finale, view);
  };
  return {Only(crime), play};
}

std::vector<Run> WatchedAndSkipped(bool Tuning::*crime, const char* startScene, const char* car, const char* finale) {
  return {Catch(crime, startScene, car, finale, WatchCutScene), Catch(crime, startScene, car, finale, SkipCutScene)};
}

/// Where the child last saw the criminals' car, and where it makes for. Times are those of a failure's message.
struct Sighting {
  /// The tile that the car was about to enter, or the one it was on at the edge of the city. Making for the tile it is
  /// on would leave the choice at its junction to the arrow once the child's car is there.
  Ref<Road> target;
  /// The child's car has been on the target since the car was last seen.
  bool isReached = false;
  RoadCoordinates tile;
  Direction heading = Direction::None;
  // Empty until the first sighting. Note sets it together with the target, so Describe may use the
  // target whenever this has a value.
  std::optional<float> time;

  // The criminals must be on a road, which the caller checks, since its coordinates are read
  // straight away.
  void Note(const CriminalsAutopilot& criminals) {
    const Ref<Road> road = criminals.CurrentRoad();
    tile = road->coordinates;
    heading = criminals.currentMoveDirection;
    time = Time::RealNow();
    const Ref<Road> ahead = (*NavigationController::instance)[tile.GetCoordinatesWithShiftAtOne(heading)];
    target = ahead ? ahead : road;
    // A new sighting makes a new target, so having reached the old one no longer counts.
    isReached = false;
  }

  std::string Describe() const {
    if (!time) return "the child never saw them";
    return fmt::format("the child last saw them at {:.1f} s on {} heading {}, and {} {}", *time, tile.ToString(),
                       NameOf(heading), isReached ? "has followed the arrow since it reached" : "was making for",
                       target->coordinates.ToString());
  }
};

/// The arrow may end at a stop that the criminals have passed, so the child drives after their car while it sees it,
/// which it looks for every so often, and where the bags fall; out of sight, it makes for the tile that it saw them
/// heading into, and then follows the arrow. Fails as soon as they escape.
void FollowCriminalsUntil(Player& child, Sighting& seen, std::string_view what, const Player::Condition& condition) {
  constexpr int kGlanceFrames = 15;
  // Empty at first, so the child looks on the very first frame; after a look at frame 100 the next
  // comes at frame 115.
  std::optional<std::int64_t> lookedAt;
  child.WaitUntil(
      what,
      [&] {
        // Success is tested before the escape, so a condition met in the same frame as an escape
        // still ends the wait well.
        if (condition()) return true;
        if (IsMissionAt(State::PoliceGatheringMoneyBags)) {
          child.Fail(fmt::format("the criminals escaped at {:.1f} s with {} bags gathered; {}", Time::RealNow(),
                                 BagCount(), seen.Describe()));
        }
        if (!lookedAt || Time::FrameCount() >= *lookedAt + kGlanceFrames) {
          lookedAt = Time::FrameCount();
          const CriminalsAutopilot& criminals = *CriminalsAutopilot::instance;
          if (Player::IsSeen(criminals.gameObject) && criminals.CurrentRoad()) seen.Note(criminals);
        }
        // Comes after the look, so a target noted in this frame that the child's car is already on
        // counts as reached at once.
        if (seen.target && CarController::instance->currentRoad == seen.target) seen.isReached = true;
        // With nowhere to make for, the arrow leads. The false after the comma keeps the wait
        // going.
        if (!seen.target || seen.isReached) return SteerByArrow(child), false;
        SteerToward(child, [&seen](const Road& road) { return &road == seen.target.Get(); });
        return false;
      },
      180.f);
  child.Release();
}

void GatherDuringChase(Player& child) {
  BeginChase(child, "StealMoney", WatchCutScene);
  // Shared by both waits below, so the second starts out with what the child last saw in the
  // first.
  Sighting seen;
  FollowCriminalsUntil(child, seen, "three bags are gathered", [] { return BagCount() >= 3; });
  child.Shot("bags");
  FollowCriminalsUntil(child, seen, "all bags are gathered", IsFinalePlaying);
  // The finale is accepted before an escape is tested for, so the log is asked as well.
  child.Expect(child.CountLogged("Criminals escaped") == 0, "the chase lasted to the last bag");
  EnjoyFinale(child, "CashReturn", WatchCutScene);
}

void GatherAfterEscape(Player& child) {
  BeginChase(child, "StealMoney", SkipCutScene);
  child.WaitUntil(
      "the criminals have escaped", [] { return IsMissionAt(State::PoliceGatheringMoneyBags); }, kLongestEscapeSeconds);
  // The count is read anew after each round, so two bags gathered at once shorten the loop, and
  // bags gathered before the escape are not waited for again.
  for (int count = BagCount(); count < 10; count = BagCount()) {
    ChaseUntil(child, "the arrow has led to a bag", [count] { return BagCount() > count; });
  }
  child.WaitUntil("the finale begins", IsFinalePlaying, 5.f);
  EnjoyFinale(child, "CashReturn", SkipCutScene);
}

void StandUntilTheyEscape(Player& child) {
  StopCar(child);
  // The escape has two stages: the criminals are hidden first, which starts the countdown, and
  // only when that has run out does the mission fail.
  child.WaitUntil(
      "the countdown runs", [] { return CriminalsAutopilot::instance->isHided; }, kLongestEscapeSeconds);
  child.Wait(3.f);
  child.Shot("countdown");
  child.WaitUntil("the mission has failed", IsFailedWindowOpen, kLongestEscapeSeconds);
  child.Wait(1.f);
  child.Shot("failed");
  CloseResult(child);
  child.Expect(!GameSettings::IsMissionOfTypeCompleted(MissionType::Police), "the mission is not marked completed");
}

void LoseThemInCity(Player& child) {
  BeginChase(child, "WeaponAttack", SkipCutScene);
  // The criminals have to be on their way to the highway before the child stops, or the entrance
  // would not have been opened and its closing could not be tested.
  ChaseUntil(child, "the entrance is open", [] { return !CriminalsAutopilot::instance->MovingToIntermediatePoint(); });
  StandUntilTheyEscape(child);
  // Straight at the entrance, which must have been closed again.
  DriveTo(child, {9, 1});
  DriveTo(child, {4, 1});
  DriveOnUntil(child, "the car is turned away at the gate",
               [] {
                 // Being on this tile is the sign of having been turned away; a car that got
                 // through the entrance would not come here and the wait would run out.
                 return CarController::instance->currentRoad->coordinates == RoadCoordinates{3, 3};
               },
               {.timeoutSeconds = 60.f});
  DriveOnInCity(child);
}

void LoseThemOnHighway(Player& child) {
  BeginChase(child, "WeaponAttack", SkipCutScene);
  ChaseUntil(child, "the car is on the highway", IsOnHighway);
  // The car cruises by itself until the child takes over.
  const float takenOver = Time::Now() + 1.f;
  // Keeps chasing for a second of game time, so that it is the child who drives when
  // StandUntilTheyEscape stops the car.
  ChaseUntil(child, "the child has taken over", [takenOver] { return Time::Now() > takenOver; });
  StandUntilTheyEscape(child);
  DriveOnInCity(child);
}

// Leaves out the pictures and the checks on scenes and rewards, and prints how long the win took.
Run WinSimply(bool Tuning::*crime) {
  return {Only(crime), [](Player& child) {
            StartMission(child, MissionType::Police);
            SolveCrime(child);
            fmt::print("won after {:.0f} s\n", Time::SinceSceneLoad());
          }};
}

const Scenario kCatch("police-catch", WatchedAndSkipped(&Tuning::hasWaterAttacks, "WeaponAttack",
                                                        "CarModel/RedCriminalsCar", "WeaponedCarRaid"));
const Scenario kTheft("police-theft", WatchedAndSkipped(&Tuning::hasCarThefts, "CarSteal", "CarModel/BlueCriminalsCar",
                                                        "StolenCarRaid"));
// Both runs use the same crime: the first must gather the last bag before the criminals escape,
// the second lets them go and collects the rest afterwards.
const Scenario kMoney("police-money", {{Only(&Tuning::hasBankRobberies), GatherDuringChase},
                                       {Only(&Tuning::hasBankRobberies), GatherAfterEscape}});
const Scenario kEscape("police-escape", {{Only(&Tuning::hasWaterAttacks), LoseThemInCity},
                                         {Only(&Tuning::hasWaterAttacks), LoseThemOnHighway}});
/// Full speed and the arrow are all that it takes, whatever the seed.
const Scenario kFullSpeed("police-full-speed", {WinSimply(&Tuning::hasWaterAttacks), WinSimply(&Tuning::hasCarThefts),
                                                WinSimply(&Tuning::hasBankRobberies)});

}  // namespace
