/*
 * Plays the taxi rides that use the highway: onto it, back from it, running out of time around its
 * gate, and meeting the saucer and the monsters. Most runs steer through a Manner, a speed and a
 * function for the side that is asked again as the car moves, until a condition on the road, the
 * coins or an object's state holds. The gates are judged by the directions their junctions allow.
 * Where coins are counted, a watcher or the condition itself compares the balance from frame to
 * frame, so that single payments can be told apart.
 */
#include "tools/playtest/skills/highway.h"

#include "content/highway/layout.h"
#include "engine/render/camera.h"
#include "engine/render/world_bend.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/set_pieces/crossroad_monster.h"
#include "game/world/set_pieces/ufo.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/missions.h"

namespace {

using Monster = CrossroadMonstersController::Monster;

constexpr RoadCoordinates kEntranceJunction{3, 1};
constexpr RoadCoordinates kExitJunction{3, 36};

CarController& Car() { return *CarController::instance; }
Vec3 CarPosition() { return Car().transform.Position(); }
int Balance() { return CoinsManager::instance->Coins(); }
// Asks the road network and not the look of the gate: it is open when a car at the junction may
// turn west.
bool IsGateOpen(RoadCoordinates junction) {
  return (*NavigationController::instance)[junction]->IsDirectionAllowed(Direction::W);
}

/// It leaves the finger down.
void Cruise(Player& child, float seconds, const Manner& manner) {
  // The condition never holds, so the full time passes; it is there to renew the steering at every
  // poll.
  child.WaitAtMost(seconds, [&] {
    Steer(child, manner.side(), manner.speed);
    return false;
  });
}

void ExpectExitToCloseBehindCar(Player& child) {
  child.Expect(Car().currentRoad->coordinates.y == kExitJunction.y, "the car comes back at the exit");
  // Three tiles to the side of the junction, in its own row, so that the car is clear of the gate
  // before it is expected to shut.
  DriveTo(child, {6, kExitJunction.y});
  DriveOnUntil(child, "the exit has closed", [] { return !IsGateOpen(kExitJunction); },
               {.speed = -1.f, .timeoutSeconds = 4.f});
  child.Expect(!IsGateOpen(kEntranceJunction), "the entrance is closed too");
}

void CollectFare(Player& child) {
  const int balance = Balance();
  CloseResult(child);
  // At least 100 and not exactly, as other coins may come in while the result is being closed.
  child.Expect(Balance() >= balance + 100, "the ride pays 100 coins");
}

void TaxiToHighway(Player& child) {
  StartMission(child, MissionType::Taxi);
  PickUpPassenger(child);
  FollowArrowUntil(child, "the gate is ahead", [] { return Car().currentRoad->coordinates == kEntranceJunction; });
  child.Shot("gate");
  // Mute serves as the condition here: it turns true when the ramp takes the steering over. That
  // is why the next steps only wait, 3 * 0.7 = 2.1 seconds with pictures and then up to one second
  // more, and do not steer.
  FollowArrowUntil(child, "the car is on the ramp", TouchController::Mute);
  for (const char* shot : {"ramp-1", "ramp-2", "ramp-3"}) {
    child.Wait(0.7f);
    child.Shot(shot);
  }
  child.WaitUntil("the car is on the highway", IsCarOnHighway, 1.f);
  child.Shot("entry");
  DropOffPassenger(child);
  child.Expect(IsCarOnHighway(), "the passenger gets out on the highway");
  CollectFare(child);

  // FreeLane is handed over as a function, so the lane is chosen anew while driving and not once
  // for the whole stretch.
  const Manner carefully{.speed = 0.f, .side = FreeLane};
  for (int shot = 1; shot <= 6; ++shot) {
    Cruise(child, 2.5f, carefully);
    child.Shot(fmt::format("cruise-{}", shot));
  }
  DriveOnUntil(
      child, "the exit is near",
      [] { return Distance(CarPosition(), Content::CityMap::PositionOf(Content::Highway::kReturnTile)) < 35.f; },
      carefully);
  child.Shot("exit-ahead");
  DriveOnUntil(child, "the car turns off", TouchController::Mute, carefully);
  for (const char* shot : {"exit-1", "exit-2", "exit-3"}) {
    child.Wait(0.7f);
    child.Shot(shot);
  }
  // From here the way back is left to the helper; the check after it needs the car in the exit's
  // row when it returns.
  DriveBackToCity(child);
  ExpectExitToCloseBehindCar(child);
  ExpectNextOffer(child);
}

void TaxiFromHighway(Player& child) {
  PickUpOnHighway(child);
  DriveBackToCity(child);
  DropOffPassenger(child);
  child.Expect(!IsCarOnHighway(), "the passenger gets out in the city");
  CollectFare(child);
  ExpectNextOffer(child);
}

/// Dawdles at the place where `hasArrived` stops the car, until the time is up.
void RunOutOfTime(Player& child, const Player::Condition& hasArrived) {
  // Ends with the failure closed and the car where it stopped, so callers can look at the gate
  // straight away. The 90 seconds are the longest wait for the failure, not the length of the
  // ride.
  StartMission(child, MissionType::Taxi);
  FollowArrowUntil(child, "the car is where it is to wait", hasArrived, {.speed = -1.f});
  StopCar(child);
  child.WaitUntil("the time is up", IsFailedWindowOpen, 90.f);
  CloseResult(child);
}

void TimeOutBeforeGate(Player& child) {
  // Stops the car well short: row 11 is still ten rows from the entrance in row 1.
  RunOutOfTime(child, [] { return Car().currentRoad->coordinates.y < 12; });
  child.Expect(!IsGateOpen(kEntranceJunction), "the entrance is closed again");
  // Drives right up to the closed entrance and past it, since only that shows that the car is not
  // drawn in.
  DriveTo(child, kEntranceJunction);
  DriveOnUntil(child, "the car has passed the gate by",
               [] { return Distance(CarPosition(), Content::CityMap::PositionOf(kEntranceJunction)) > 40.f; });
  child.Expect(!IsCarOnHighway(), "the car stays in the city");
  ExpectNextOffer(child);
}

void SeeVisitThrough(Player& child) {
  // Holds at once if the car is already on the highway, so this serves both a car caught in the
  // gate and one that had passed it.
  DriveOnUntil(child, "the car is on the highway", IsCarOnHighway, {.timeoutSeconds = 10.f});
  DriveBackToCity(child);
  ExpectExitToCloseBehindCar(child);
  ExpectNextOffer(child);
}

void TimeOutInGate(Player& child) {
  // The tile just west of the entrance junction {3, 1}, so the car is already through the turn but
  // not yet on the highway. Time runs out there, and the gate has to stay open until the visit is
  // over.
  RunOutOfTime(child, [] { return Car().currentRoad->coordinates == RoadCoordinates{2, 1}; });
  child.Expect(!IsCarOnHighway() && IsGateOpen(kEntranceJunction), "the gate is not shut on the car");
  SeeVisitThrough(child);
}

void TimeOutOnHighway(Player& child) {
  // Being on the highway is not enough; the input must also give a vertical value, which shows
  // that the finger is heeded again before the car is told to stop.
  RunOutOfTime(child, [] { return IsCarOnHighway() && TouchController::instance->VerticalDelta() != 0.f; });
  SeeVisitThrough(child);
}

void Saucer(Player& child) {
  PickUpOnHighway(child);
  // Then it took its first aim while the passenger climbed in, when nobody could steer away.
  const bool cameBeforeWheel = static_cast<bool>(Player::Find("Saucer"));
  DriveOnUntil(child, "the saucer comes", [] { return static_cast<bool>(Player::Find("Saucer")); },
               {.speed = -1.f, .side = FreeLane});
  const Ref<UFO> saucer = Player::Find("Saucer")->Get<UFO>();
  // Turns the lane's index into a side for steering: 0, 1 and 2 become -1, 0 and 1.
  const auto saucerSide = [saucer] { return static_cast<float>(*saucer->currentLineIndex) - 1.f; };
  const auto isRayOn = [] { return static_cast<bool>(Player::Find("Saucer/Ray")); };
  const auto isCoinRising = [] { return static_cast<bool>(Player::Find("StolenCoin")); };
  // A ray aimed before the car could be steered says nothing about dodging, so it is sat out, and
  // its coins must have landed before the counting starts.
  if (cameBeforeWheel) {
    const Manner manner{.speed = -1.f, .side = FreeLane, .timeoutSeconds = 10.f};
    DriveOnUntil(child, "the first ray comes on", isRayOn, manner);
    DriveOnUntil(child, "the first ray goes off", std::not_fn(isRayOn), manner);
    child.WaitUntil("the first coins have arrived", std::not_fn(isCoinRising), 3.f);
  }
  // Only the ray takes coins one at a time; a bump costs five or more.
  int stolen = 0;
  // Adds one for each frame in which the balance fell by exactly one: 57 to 56 counts, 57 to 52
  // does not, nor does a gain. The count is held by reference, so this watcher has to end before
  // the function does; it ends when the saucer is inactive, which the last check confirms.
  child.EveryFrame([&stolen, saucer, before = Balance()]() mutable {
    stolen += std::exchange(before, Balance()) - Balance() == 1;
    return saucer->gameObject.ActiveSelf();
  });
  // Into a lane while the saucer takes aim, and there through its ray.
  const auto sitOutRay = [&](const std::function<float()>& side, std::string_view shot) {
    // The side is a function, so the car can follow or avoid a saucer that changes lanes during
    // its aim. Waiting for the last coin to land keeps it from being counted for the next ray.
    const Manner manner{.speed = -1.f, .side = side, .timeoutSeconds = 10.f};
    DriveOnUntil(child, "the ray comes on", isRayOn, manner);
    Cruise(child, 1.2f, manner);
    child.Shot(shot);
    DriveOnUntil(child, "the ray goes off", std::not_fn(isRayOn), manner);
    child.WaitUntil("the coins have arrived", std::not_fn(isCoinRising), 3.f);
  };

  // Always a lane other than the saucer's: with the saucer at 1 the car goes to 0, and with it at
  // 0 or -1 the car goes to 1.
  sitOutRay([&] { return saucerSide() > 0.f ? 0.f : 1.f; }, "dodged");
  child.Expect(stolen == 0, "dodging keeps the coins");
  sitOutRay(saucerSide, "caught");
  // The count was zero after the dodged ray, so all of it comes from this one.
  child.Expect(stolen >= 1 && stolen <= 6,
               fmt::format("two seconds under the ray cost up to six coins, not {}", stolen));
  DriveBackToCity(child);
  child.Expect(!saucer->gameObject.ActiveSelf(), "the saucer has left");
}

void MeetMonster(Player& child, Monster kind, bool hits) {
  // The names are picked by the enum's value, so their order must follow the enum's, and a fourth
  // kind would need a name here.
  const std::string name = fmt::format("{}-{}", std::array{"cookie", "lizard", "robot"}[static_cast<std::size_t>(kind)],
                                       hits ? "hit" : "passed");
  PickUpOnHighway(child);
  // Slowed time is the sign that the monster has come; only then is currentMonster read.
  DriveOnUntil(child, "time slows down", [] { return Time::Scale() < 1.f; }, {.speed = 0.f, .side = FreeLane});
  const CrossroadMonstersController& stage = *CrossroadMonstersController::instance;
  child.Expect(stage.currentMonster->type == kind, "it is the monster that was asked for");
  const auto isWithin = [&stage](float distance) {
    // The gap along z has a sign, so the condition also holds once the car has passed the stage.
    return [&stage, distance] { return stage.transform.Position().z - CarPosition().z < distance; };
  };
  const Manner manner{.speed = 0.f, .side = [hits] { return hits ? 0.f : 1.f; }, .timeoutSeconds = 60.f};
  float highest = 0.f;
  // The bend of the world lowers things as they are drawn and leaves their transforms alone, so
  // the drop is taken off first: eyes at height 10 with a drop of 2 are projected from 8. In the
  // viewport 1 is the upper edge. The watcher keeps the highest value and ends when the stage
  // stops tracking the car.
  child.EveryFrame([&highest, &stage, eyes = stage.currentMonster->transform.Find("Figure/Root/Body/Head/Eyes")] {
    if (!stage.trackPlayer) return false;
    const Vec3 drawn = eyes->Position() - kUp * WorldBend::Current().Drop(eyes->Position());
    highest = std::max(highest, Camera::Main()->WorldToViewportPoint(drawn).y);
    return true;
  });
  Cruise(child, 1.2f, manner);
  child.Shot(name + "-leap");
  DriveOnUntil(child, "the monster is near", isWithin(18.f), manner);
  child.Shot(name + "-near");
  child.Expect(highest < 1.f, fmt::format("the monster's face stays in the picture, not at {} of its height", highest));

  int change = 0;
  DriveOnUntil(
      child, "the monster is reached",
      [&, before = Balance()]() mutable {
        // Overwritten at every poll, so what remains is the change at the poll in which tracking
        // ended. If the balance goes from 200 to 250 there, it is 50, whatever was earned on the
        // way.
        change = Balance() - std::exchange(before, Balance());
        return !stage.trackPlayer;
      },
      manner);
  child.Expect(child.CountLogged(hits ? "Monster hitted" : "Monster passed") == 1, "the lane decides");
  // An overtake or a crash may fall into the same frame.
  child.Expect(std::abs(change - (hits ? -20 : 50)) <= 10,
               fmt::format("a hit costs 20 and passing pays 50, not {}", change));
  child.Wait(0.6f);
  child.Shot(name);
  child.WaitUntil(
      "the monster has gone", [&stage] { return !stage.gameObject.ActiveSelf(); }, 3.f);
  child.Expect(Time::Scale() == 1.f, "time runs as usual again");
  DriveBackToCity(child);
}

std::vector<Run> EveryMonsterPassedAndHit() {
  std::vector<Run> runs;
  for (const Monster kind : {Monster::Cookie, Monster::Godzilla, Monster::Robot}) {
    const auto prepare = [kind](Player::Setup& setup) {
      RideFromHighway(setup);
      // Makes the monster certain and fixes its kind, which MeetMonster checks before it goes on.
      // With three kinds, each passed and hit, this gives six runs.
      setup.tuning.monsterAppears = 1.f;
      setup.tuning.onlyMonster = static_cast<int>(kind);
    };
    for (const bool hits : {false, true})
      runs.push_back({prepare, [=](Player& child) { MeetMonster(child, kind, hits); }});
  }
  return runs;
}

/// With the set pieces that chance brings.
auto Ride(float startsInCity, float endsInCity) {
  // The returned function keeps copies of both values. Ride(1.f, 0.f) starts in the city and ends
  // on the highway, and Ride(0.f, 1.f) goes the other way.
  return [=](Player::Setup& setup) {
    SkipTutorial(setup);
    setup.tuning.rideStartsInCity = startsInCity;
    setup.tuning.rideEndsInCity = endsInCity;
  };
}

const Scenario toHighway("taxi-to-highway", {{Ride(1.f, 0.f), TaxiToHighway}});
const Scenario fromHighway("taxi-from-highway", {{Ride(0.f, 1.f), TaxiFromHighway}});
// The three runs differ only in where the car stands when the time is up: before the gate, in it,
// or on the highway.
const Scenario timeout("taxi-highway-timeout", {{Ride(0.f, 1.f), TimeOutBeforeGate},
                                                {Ride(0.f, 1.f), TimeOutInGate},
                                                {Ride(0.f, 1.f), TimeOutOnHighway}});
const Scenario saucer("saucer", {{RideUnderSaucer, Saucer}});
const Scenario monster("monster", EveryMonsterPassedAndHit());

}  // namespace
