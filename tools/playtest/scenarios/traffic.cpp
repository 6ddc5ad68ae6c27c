#include <map>

#include "content/game/traffic/lanes.h"
#include "engine/physics/physics.h"
#include "framework/engagement/ads/ads_manager.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/utility/extensions.h"
#include "game/driving/utility/tags.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/traffic/lane_follower.h"
#include "game/world/traffic/near_miss/avoid_car_controller.h"
#include "game/world/traffic/vehicle.h"
#include "game/world/traffic/vehicle_trafic_system.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/playing_on.h"

namespace {

using Content::CityMap;
using Wexo::AvoidCarController;
using Wexo::Vehicle;

std::vector<Ref<Vehicle>> Vehicles() {
  std::vector<Ref<Vehicle>> vehicles;
  for (const auto agent : Wexo::Traffic::VehicleTraficSystem::Instance->CurrentAgents()) {
    vehicles.push_back(agent.As<Vehicle>());
  }
  return vehicles;
}

bool IsMoving(const Vehicle& vehicle) { return vehicle.gameObject.Get<Wexo::LaneFollower>()->Velocity() != kZero; }

/// On the screen and this side of the horizon.
bool IsSeenMoving(Ref<Vehicle> vehicle) {
  constexpr float kHorizon = 80.f;
  return IsMoving(*vehicle) && Extensions::IsVisible(vehicle->transform) &&
         Distance(vehicle->transform.Position(), CarController::instance->transform.Position()) < kHorizon;
}

/// Traffic rightly queues behind a crash, and before a car that stands in its lane.
bool AreLanesClear() {
  const CarController& car = *CarController::instance;
  return car.currentRoad->isAllowedToStop && std::abs(car.sideOffset()) < 0.1f &&
         std::ranges::none_of(Vehicles(), [](Ref<Vehicle> vehicle) { return vehicle->IsCrashed(); });
}

/// From now on the scenario fails when a vehicle leaves its lane or jerks round, or stands longer than lights explain.
void ExpectOrderlyTraffic(Player& child) {
  constexpr float kLongestWaitSeconds = 30.f;
  constexpr float kMostDegreesPerFrame = 2.5f;
  struct Sighting {
    Quat rotation;
    Vec3 position;
    float movedAt;
  };
  child.EveryFrame([&child, last = std::map<int, Sighting>()]() mutable {
    std::map<int, Sighting> now;
    for (const Ref<Vehicle> vehicle : Vehicles()) {
      const Transform& body = vehicle->transform;
      Sighting& sighting = now[vehicle->InstanceId()] = {body.Rotation(), body.Position(), Time::Now()};
      const RoadCoordinates cell = NavigationController::GetCoordinatesForPosition(body.Position());
      const auto expect = [&](bool truth, std::string_view fault) {
        if (!truth) child.Fail(fmt::format("{} {} on {}", vehicle->gameObject.Name(), fault, cell.ToString()));
      };
      const Content::CityTile* tile = CityMap::Get().TileAt(cell);
      expect(tile != nullptr, "is off the streets");
      const float toTheRight = Dot(body.Position() - tile->Position(), body.Right());
      expect(tile->shape != Content::CityTile::Shape::Straight ||
                 std::abs(toTheRight - Content::kTrafficLaneOffset) < 0.1f,
             "is out of its lane");

      // One that is far from where it was has been to its pool in between.
      const auto before = last.find(vehicle->InstanceId());
      if (before == last.end() || Distance(before->second.position, body.Position()) > 1.f) continue;
      expect(Angle(before->second.rotation, body.Rotation()) < kMostDegreesPerFrame, "jerks round");
      if (!IsMoving(*vehicle)) sighting.movedAt = before->second.movedAt;
      expect(Time::Now() - sighting.movedAt < kLongestWaitSeconds, "is stuck");
    }
    last = std::move(now);
    return true;
  });
}

/// Follows the reward's rule beside the game, and compares each event's effect on the balance. It hears of each event
/// both before the game's reward and after it, since it listens from before the city is built and again once it is.
class Ledger {
 public:
  int nearMisses = 0;
  int hits = 0;
  int coinsPaid = 0;
  int mistakes = 0;

  /// Before the game's reward listens.
  static std::shared_ptr<Ledger> Open() {
    auto ledger = std::make_shared<Ledger>();
    AvoidCarController::Successfully.Add({ledger, &Ledger::NoteNearMiss});
    AvoidCarController::Unsuccessfully.Add({ledger, &Ledger::NoteHit});
    return ledger;
  }

  /// Once it does.
  static void Audit(const std::shared_ptr<Ledger>& ledger) {
    AvoidCarController::Successfully.Add({ledger, &Ledger::Compare});
    AvoidCarController::Unsuccessfully.Add({ledger, &Ledger::Compare});
  }

 private:
  void NoteNearMiss(Vehicle& vehicle) {
    ++nearMisses;
    _count = (_count + 1) % 5;
    coinsPaid += _count == 0;
    _due = CoinsManager::instance->Coins() + (_count == 0);
    mistakes += vehicle.IsCrashed();
  }

  void NoteHit(Vehicle& vehicle) {
    ++hits;
    _count = std::max(_count - 1, 0);
    _due = CoinsManager::instance->Coins();
    mistakes += !vehicle.IsCrashed();
  }

  void Compare(Vehicle&) { mistakes += CoinsManager::instance->Coins() != _due; }

  int _count = 0;
  int _due = 0;
};

/// Drives from stop to stop, and answers how many moving vehicles were in view on average.
float Roam(Player& child, RandomStream& whim, float seconds, const Manner& manner) {
  const std::vector<RoadCoordinates> stops = CityMap::Get().Stops();
  const float end = Time::Now() + seconds;
  float seen = 0.f;
  float frames = 0.f;
  while (Time::Now() < end) {
    const RoadCoordinates goal = stops[static_cast<std::size_t>(whim.Range(0, static_cast<int>(stops.size())))];
    const auto isGoal = [goal](const Road& road) { return road.coordinates == goal; };
    const auto countUntilThere = [&] {
      seen += static_cast<float>(std::ranges::count_if(Vehicles(), IsSeenMoving));
      ++frames;
      return Time::Now() >= end || isGoal(*CarController::instance->currentRoad);
    };
    DriveTowardUntil(child, isGoal, "the car is at a stop", countUntilThere, manner);
  }
  return seen / frames;
}

void QuarterOfAnHour(Player& child) {
  constexpr float kThreeMinutes = 180.f;
  const std::shared_ptr<Ledger> ledger = Ledger::Open();
  EnterGame(child);
  Ledger::Audit(ledger);
  ExpectOrderlyTraffic(child);
  RandomStream whim(static_cast<std::uint64_t>(Random::Range(0, 1'000'000)));
  child.Shot("start");

  const Manner carefully{.speed = 0.f};
  const float atFirst = Roam(child, whim, kThreeMinutes, carefully);
  for (int picture = 1; picture <= 6; ++picture) {
    Roam(child, whim, kThreeMinutes / 6.f, {});
    child.Shot(fmt::format("street-{}", picture));
  }

  const int hitsSoFar = ledger->hits;
  const Manner weaving{.side = [] { return std::sin(Time::Now()); }};
  DriveOnUntil(
      child, "a vehicle is hit", [&] { return ledger->hits > hitsSoFar; }, weaving);
  child.Wait(0.2f);
  child.Shot("crash");
  Roam(child, whim, kThreeMinutes, weaving);

  // Standing, for longer than any vehicle may wait.
  do {
    DriveOnUntil(child, "nothing is in the traffic's way", AreLanesClear, carefully);
    StopCar(child);
  } while (!AreLanesClear());
  child.Wait(kThreeMinutes / 2.f);
  child.Shot("standing");
  Roam(child, whim, kThreeMinutes / 2.f, {});

  const float atLast = Roam(child, whim, kThreeMinutes, carefully);
  fmt::print("Moving vehicles in view: {:.1f} at first, {:.1f} at last; {} near misses, {} hits, {} coins\n", atFirst,
             atLast, ledger->nearMisses, ledger->hits, ledger->coinsPaid);
  child.Expect(atFirst >= 2.f, "the streets are busy");
  child.Expect(atLast >= atFirst * 0.8f, "the streets are as busy as at the start");
  child.Expect(ledger->coinsPaid >= 20 && ledger->hits >= 20, "there were near misses and crashes in plenty");
  child.Expect(ledger->mistakes == 0, "every fifth near miss paid a coin, and every crash took one off the count");
}

/// From now on the scenario fails when a vehicle stays inside the player's car. A graze as the car slides past one,
/// or one that the car rams and that hops out of its way, is over in a moment; and the boxes are a little wider than
/// the bodies, so that two that pass side by side may touch.
void ExpectNoVehicleInsideTheCar(Player& child) {
  constexpr float kLongestOverlapSeconds = 0.3f;
  static constexpr Vec3 kTouching{0.15f, 0.f, 0.15f};
  child.EveryFrame([&child, since = std::map<int, float>()]() mutable {
    std::map<int, float> now;
    const Ref<CarController> car = CarController::instance;
    const Ref<BoxCollider> body = car ? car->gameObject.Get<BoxCollider>() : nullptr;
    if (!body || !body->IsActiveAndEnabled()) return true;
    const Transform& pose = car->transform;
    for (const Ref<Collider> other :
         Physics::OverlapBox(pose.TransformPoint(body->Centre()), body->Size() / 2.f - kTouching, pose.Rotation(),
                             Physics::MaskOf(Layers::kCityTraffic))) {
      const auto before = since.find(other->InstanceId());
      const float from = now[other->InstanceId()] = before == since.end() ? Time::Now() : before->second;
      if (Time::Now() - from > kLongestOverlapSeconds) {
        child.Fail(fmt::format("{} is inside the player's car on {}", other->gameObject.Name(),
                               NavigationController::GetCoordinatesForPosition(pose.Position()).ToString()));
      }
    }
    since = std::move(now);
    return true;
  });
}

/// The taxi stands while the time runs out, and for a while after, as a child who has given up would.
void LetTaxiRideFail(Player& child) {
  StartMission(child, MissionType::Taxi);
  child.WaitUntil("the time is up", IsFailedWindowOpen, 90.f);
  child.Wait(5.f);
  CloseResult(child);
}

void TwentyMinutesOfRides(Player& child) {
  constexpr float kTwentyMinutes = 1200.f;
  // Leaving the game before the adverts' layer has started is an error.
  child.WaitUntil("the application has settled", Lumo::AdsManager::Current);
  ExpectNoVehicleInsideTheCar(child);
  int rides = 0;
  while (Time::Now() < kTwentyMinutes) {
    switch (rides++ % 3) {
      case 0: WinMission(child, MissionType::Taxi); break;
      // A ride ends in the city, where the board is.
      case 1: LetTaxiRideFail(child); break;
      default: WinMission(child, MissionType::Police);
    }
  }
  fmt::print("{} rides in {:.0f} s\n", rides, Time::Now());
}

const Scenario traffic("traffic", {{.prepare = SkipTutorial, .play = QuarterOfAnHour}});
const Scenario rides("rides", {{.prepare = StayInCity, .play = TwentyMinutesOfRides}});

}  // namespace
