#pragma once

/// What contacts tell colliders apart by.
namespace Tags {

/// Exactly one collider carries it.
inline constexpr char kPlayer[] = "Player";
inline constexpr char kItem[] = "Item";
inline constexpr char kObstacle[] = "Obstacle";
inline constexpr char kRoad[] = "Road";

// The highway.
inline constexpr char kCar[] = "Car";
inline constexpr char kCarBumper[] = "CarBumper";
inline constexpr char kCarOvertake[] = "CarOvertakeColl";
inline constexpr char kHighwayFastZone[] = "HighwayFastZone";
inline constexpr char kMonster[] = "Monster";
inline constexpr char kMonsterFastZone[] = "MonsterFastZone";

// City traffic.
inline constexpr char kRoadConnection[] = "RoadConnection";
inline constexpr char kWaitZone[] = "WaitZone";
inline constexpr char kTrainJunction[] = "TrainJunction";
inline constexpr char kGib[] = "Gib";
inline constexpr char kUnit[] = "Unit";

// Fire rescue.
inline constexpr char kWindow[] = "Window";
inline constexpr char kCharacter[] = "Character";
inline constexpr char kLadder[] = "Ladder";

}  // namespace Tags

/// What rays and the contact matrix choose colliders by.
namespace Layers {

/// Meets every layer but the tiles' edges and the items.
inline constexpr int kDefault = 0;
/// The highway's volumes that are there for the player and the criminals. Queries and the highway's cars pass over
/// them.
inline constexpr int kHighwayMarks = 2;
/// The player's collider. Meets everything but the tiles' edges.
inline constexpr int kPlayer = 8;
inline constexpr int kCriminals = 9;
/// With their bumpers and the monsters. They meet each other, the player and the criminals only.
inline constexpr int kHighwayCars = 10;
inline constexpr int kCityTraffic = 11;
/// Pick-ups and obstacles. They meet the player and the criminals only.
inline constexpr int kItems = 12;
/// The tiles' edges mark places and meet nothing.
inline constexpr int kRoadEdges = 13;
/// Windows and the animals in them, for the hose's ray.
inline constexpr int kFireTargets = 14;
/// The traffic's connections and wait zones. They meet its vehicles only.
inline constexpr int kTrafficMarks = 20;
/// What the player's car carries for the traffic. It meets the vehicles and their avoid zones only.
inline constexpr int kTrafficSensors = 21;
/// They meet those sensors only.
inline constexpr int kAvoidZones = 22;

/// Sets the contact matrix as the comments above say.
void ApplyContactRules();

}  // namespace Layers
