#pragma once

#include <functional>
#include <string_view>

#include "game/driving/roads/road_coordinates.h"
#include "tools/playtest/player.h"

class Road;

// Driving with finger 0 on the joystick. The finger stays off while the game has taken the wheel or something covers
// the joystick's place, and comes back by itself; each skill that waits lifts it at the end.

/// For a run's `prepare`: the child has been through the tutorial.
void SkipTutorial(Player::Setup& setup);
/// From the start of the application, or from the main menu, into the city.
void EnterGame(Player& child);

/// How to drive when there is no turn to make.
struct Manner {
  /// From -1 (half speed) to 1 (full boost).
  float speed = 1.f;
  /// Asked every frame: from -1 (left lane) to 1 (right lane). Without it the car keeps to the middle, where it
  /// reaches the items on both sides. In the city it is held short of making a turn.
  std::function<float()> side;
  float timeoutSeconds = 180.f;
};

/// Sets the joystick for the coming frame, and takes no time. Beyond 0.82 to a side it turns at junctions.
void Steer(Player& child, float side, float speed = 1.f);
/// The same, for the turn that the route arrows ask for, and for the shortest way to a tile that is wanted.
void SteerByArrow(Player& child, const Manner& manner = {});
void SteerToward(Player& child, const std::function<bool(const Road&)>& isWanted, const Manner& manner = {});
/// Lifts the finger and waits until the car stands.
void StopCar(Player& child);

/// Straight on at junctions, and along the highway.
void DriveOnUntil(Player& child, std::string_view what, const Player::Condition& condition, const Manner& manner = {});
/// Turns as the route arrows say; without them it drives on.
void FollowArrowUntil(Player& child, std::string_view what, const Player::Condition& condition,
                      const Manner& manner = {});
/// Takes the shortest way to the nearest tile that is wanted, which may change from frame to frame.
void DriveTowardUntil(Player& child, const std::function<bool(const Road&)>& isWanted, std::string_view what,
                      const Player::Condition& condition, const Manner& manner = {});
/// Ends as the car enters the tile.
void DriveTo(Player& child, RoadCoordinates tile, const Manner& manner = {});

/// Whether the car's middle is on a street of the city. A turn may cut the corner of a pavement.
bool IsCarOnStreet();
