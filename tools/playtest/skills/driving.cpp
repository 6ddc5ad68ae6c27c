/*
 * Drives the car through the joystick, one frame at a time. Each skill that drives until something
 * holds pairs a condition with a steering step, and the step is repeated until the condition is
 * met. A step first settles whether to turn right, left or not at all, then turns that into a
 * joystick side and a speed for the one finger. Only one place presses and moves that finger, and
 * it remembers the frame of the press for later calls. Skills that read the car or the roads need
 * both instances to exist.
 */
#include "tools/playtest/skills/driving.h"

#include <deque>

#include "content/city/city_map.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/scene_loader.h"

namespace {

/// The joystick's side value for a knob on its ring, before it is cut to 1.
constexpr float kSideGain = 1.2f;
// Just under the 0.82 beyond which the car turns at junctions, so a lane can be held without
// taking a turn.
constexpr float kShortOfTurning = 0.78f;
/// A press that follows a release at once reaches the game a little late.
constexpr int kFramesToNoticePress = 3;

// The frame of the latest press made by `Steer`, which measures from it how long the game has had
// to notice.
std::int64_t pressFrame = 0;

/// Inside the band in which the joystick sits right under the finger.
Vec2 JoystickPlace() { return Player::At(0.68f, 0.26f); }

bool IsInCity() {
  const Ref<CarController> car = CarController::instance;
  return car && car->CurrentDriveMode() == CarController::DriveMode::City;
}

/// The exit of a junction that begins the shortest way to a wanted tile, for a car that cannot turn round.
Direction BestExit(const Road& junction, Direction heading, const std::function<bool(const Road&)>& isWanted) {
  struct Way {
    const Road* road;
    Direction heading;
    Direction firstExit;
  };
  const Grid<Ref<Road>>& roads = NavigationController::instance->roadObjectsMap;
  Grid<Direction> enteredHeading(roads.Width(), roads.Height());
  // A breadth-first search: ways are taken in the order they were queued, so the first wanted tile
  // to come out is the fewest tiles away. Among equals, straight on beats right and right beats
  // left.
  for (std::deque<Way> ways{{&junction, heading, Direction::None}}; !ways.empty(); ways.pop_front()) {
    const Way way = ways.front();
    // The start has no first exit yet, so the junction itself does not count as found before the
    // car has left it.
    if (way.firstExit != Direction::None && isWanted(*way.road)) return way.firstExit;
    for (const Direction exit : {way.heading, RightOf(way.heading), LeftOf(way.heading)}) {
      const RoadCoordinates cell = way.road->coordinates.GetCoordinatesWithShiftAtOne(exit);
      if (!way.road->IsDirectionAllowed(exit) || !roads[cell] || HasAny(enteredHeading[cell], exit)) continue;
      // Tiles are marked by heading, since a tile entered from another side offers other exits.
      // The marks also end the search where roads run in circles.
      enteredHeading.Set(cell, enteredHeading[cell] | exit);
      ways.push_back({roads[cell].Get(), exit, way.firstExit == Direction::None ? exit : way.firstExit});
    }
  }
  return heading;
}

/// A turn is steered from the tile before it, since each tile allows only one try. `wantsRight` is asked in the city.
void SteerForTurn(Player& child, const Manner& manner, const std::function<Triple()>& wantsRight) {
  float side = manner.side ? manner.side() : 0.f;
  if (IsInCity()) {
    const Triple turn = wantsRight();
    // A wanted lane of 1 becomes 0.78 here, while a real turn gets the full 1 or -1. On the
    // highway the side passes unchanged.
    side = turn.yes() ? 1.f : turn.no() ? -1.f : Clamp(side, -kShortOfTurning, kShortOfTurning);
  }
  Steer(child, side, manner.speed);
}

void Drive(Player& child, std::string_view what, const Player::Condition& condition, const Manner& manner,
           const std::function<void()>& steer) {
  const auto steerUnlessDone = [&] {
    // Asked before steering, so the finger is not moved again in the frame in which the goal is
    // reached.
    if (condition()) return true;
    steer();
    return false;
  };
  child.WaitUntil(what, steerUnlessDone, manner.timeoutSeconds);
  child.Release();
}

}  // namespace

void SkipTutorial(Player::Setup&) { GameSettings::SetTutorialComplete(true); }

void EnterGame(Player& child) {
  child.WaitForScene("MainMenu");
  child.Tap("Play");
  child.WaitForScene("Game");
  // Both must hold, because `Steer` refuses to press while something of the interface covers the
  // joystick's place.
  child.WaitUntil("the screen has cleared",
                  [] { return !Lumo::SceneLoader::IsLoadingLevel() && !EventSystem::HitTest(JoystickPlace()); });
}

void Steer(Player& child, float side, float speed) {
  const bool isOffered = TouchController::instance && TouchController::Active();
  if (!child.IsPressing()) {
    if (!isOffered || EventSystem::HitTest(JoystickPlace())) return;
    child.Press(JoystickPlace());
    pressFrame = Time::FrameCount();
  } else if (!isOffered || !TouchController::IsTouchActive()) {
    // A touch pressed in frame 100 may go unnoticed up to frame 103; from 104 on the finger is
    // lifted, and a later call can press anew.
    if (Time::FrameCount() > pressFrame + kFramesToNoticePress) child.Release();
  } else {
    // At full speed the knob slides along the ring, which keeps the boost through a turn.
    const float across = Clamp(side, -1.f, 1.f) / kSideGain;
    // With side 1, `across` is 0.83 and `room` 0.55, so full speed is cut to 0.55. Since `across`
    // never passes 0.83, the root is always of a positive number.
    const float room = std::sqrt(1.f - across * across);
    child.Move(JoystickPlace() + Vec2(across, Clamp(speed, -room, room)) * TouchController::instance->JoystickRadius());
  }
}

void StopCar(Player& child) {
  child.Release();
  child.WaitUntil("the car stands", [] {
    const CarController& car = *CarController::instance;
    return car.forwardMoveCoef == 0.f && car.state != CarController::State::Turning;
  });
}

void DriveOnUntil(Player& child, std::string_view what, const Player::Condition& condition, const Manner& manner) {
  Drive(child, what, condition, manner, [&] { SteerForTurn(child, manner, &Triple::Unsure); });
}

void SteerByArrow(Player& child, const Manner& manner) {
  SteerForTurn(child, manner, [] {
    const NavigationController& navigation = *NavigationController::instance;
    return navigation.IsNavigationActive() ? navigation.ShouldTurnRight() : Triple::Unsure();
  });
}

void SteerToward(Player& child, const std::function<bool(const Road&)>& isWanted, const Manner& manner) {
  SteerForTurn(child, manner, [&isWanted] {
    const CarController& car = *CarController::instance;
    const Direction heading = car.nextDirection;
    Ref<Road> junction = car.currentRoad;
    if (!junction->isCrossRoad()) {
      junction = (*NavigationController::instance)[junction->coordinates.GetCoordinatesWithShiftAtOne(heading)];
    }
    // Away from junctions there is nothing to choose, and the manner's own side is kept.
    if (!junction || !junction->isCrossRoad()) return Triple::Unsure();
    const Direction exit = BestExit(*junction, heading, isWanted);
    return exit == heading ? Triple::Unsure() : Triple(exit == RightOf(heading));
  });
}

void FollowArrowUntil(Player& child, std::string_view what, const Player::Condition& condition, const Manner& manner) {
  Drive(child, what, condition, manner, [&] { SteerByArrow(child, manner); });
}

void DriveTowardUntil(Player& child, const std::function<bool(const Road&)>& isWanted, std::string_view what,
                      const Player::Condition& condition, const Manner& manner) {
  Drive(child, what, condition, manner, [&] { SteerToward(child, isWanted, manner); });
}

void DriveTo(Player& child, RoadCoordinates tile, const Manner& manner) {
  const auto isTile = [tile](const Road& road) { return road.coordinates == tile; };
  // With the car already on the tile this ends at once, without steering.
  DriveTowardUntil(
      child, isTile, "the car is on " + tile.ToString(), [&] { return isTile(*CarController::instance->currentRoad); },
      manner);
}

bool IsCarOnStreet() {
  const CarController& car = *CarController::instance;
  const Vec3 position = car.transform.Position();
  const Ref<Road> road = (*NavigationController::instance)[NavigationController::GetCoordinatesForPosition(position)];
  if (!road) return false;
  const Vec3 offset = glm::abs(position - road->transform.Position());
  // The larger offset runs along the street and the smaller across it, whichever way the street
  // lies. While turning, the smaller may also reach half a tile, so that the whole tile counts.
  const float reach = car.state == CarController::State::Turning ? Content::kHalfTile : Content::kKerbOffset;
  return std::max(offset.x, offset.z) <= Content::kHalfTile + 0.01f && std::min(offset.x, offset.z) <= reach;
}
