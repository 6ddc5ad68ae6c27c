#include "content/game/builders.h"
#include "content/game/driving/view.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/paths/bezier_path.h"
#include "game/driving/paths/turn_path.h"
#include "game/driving/pools/pool_manager.h"

namespace Content {

namespace {

// The turns are laid out for a car that drives north in the right lane of a junction 12 units across, from the
// junction's southern edge to the edge of the road that it turns into.
constexpr float kLane = 2.f;
constexpr float kHalfTile = 6.f;
/// Of the handles of a cubic curve that follows a quarter circle, in radii.
constexpr float kQuarterCircleHandle = 0.5523f;
/// Turns are taken more slowly than the road allows, and relative speeds above this count as fast.
constexpr float kSlowTurnsUpTo = 0.75f;
constexpr float kSlowest = -1.f;
constexpr float kFastest = 10.f;

struct Side {
  const char* name;
  bool isRight;
  /// The car's yaw at the end.
  float yaw;
  /// Where the car comes out.
  Vec3 end;
  /// Where the camera swings out to, halfway through.
  Vec3 swing;
  float slowSeconds;
  float fastSeconds;
};

// The inner lane turns tightly, and the outer one takes twice the radius and so twice the time.
constexpr Side kRightTurn{"Right", true, 90.f, {kHalfTile, 0.f, -kLane}, {-12.5f, 15.f, -22.f}, 1.1f, 0.7f};
constexpr Side kLeftTurn{"Left", false, -90.f, {-kHalfTile, 0.f, kLane}, {17.f, 15.f, -17.5f}, 1.7f, 1.1f};

/// A point whose handles lie along `tangent`, so many units to either side.
Ref<Zel_Point> AddPoint(GameObject& path, Vec3 position, float yaw, Vec3 tangent, float reach) {
  Zel_Point& point = path.CreateChild("Point").Add<Zel_Point>().Init(position, Euler(0.f, yaw, 0.f));
  point.handleprev->SetPosition(position - tangent * reach);
  point.handlenext->SetPosition(position + tangent * reach);
  return point;
}

Ref<Zel_BezierPath> AddCarPath(GameObject& item, const Side& side) {
  GameObject& path = item.CreateChild("CarPath");
  const Vec3 start{kLane, CarController::kDrivingHeight, -kHalfTile};
  const Vec3 end = side.end + kUp * CarController::kDrivingHeight;
  const float radius = std::abs(end.x - start.x);
  const Vec3 onward = kRight * (side.isRight ? 1.f : -1.f);
  return path.Add<Zel_BezierPath>(
      Zel_BezierPath::Setup{.points = {AddPoint(path, start, 0.f, kForward, kQuarterCircleHandle * radius),
                                       AddPoint(path, end, side.yaw, onward, kQuarterCircleHandle * radius)}});
}

/// The first point comes to the camera and the last keeps to the rig's reference, so only the swing is authored.
Ref<Zel_BezierPath> AddCameraPath(GameObject& item, const Side& side) {
  GameObject& path = item.CreateChild("CamPath");
  const Vec3 start = Vec3(kLane, 0.f, -kHalfTile) + View::kCityOffset;
  const Vec3 end = side.end + Euler(0.f, side.yaw, 0.f) * View::kCityOffset;
  const Vec3 across = Normalized(end - start);
  return path.Add<Zel_BezierPath>(Zel_BezierPath::Setup{.points = {AddPoint(path, start, 0.f, kForward, 4.f),
                                                                   AddPoint(path, side.swing, 0.f, across, 6.f),
                                                                   AddPoint(path, end, side.yaw, across, 4.f)}});
}

Ref<TurnPathItem> AddItem(GameObject& root, const Side& side, bool fast) {
  GameObject& object = root.CreateChild(fmt::format("{}{}", side.name, fast ? "Fast" : "Slow"));
  object.SetActive(false);
  TurnPathItem& item = object.Add<TurnPathItem>();
  item.carPath = AddCarPath(object, side);
  item.camPath = AddCameraPath(object, side);
  item.minSpeed = fast ? kSlowTurnsUpTo : kSlowest;
  item.maxSpeed = fast ? kFastest : kSlowTurnsUpTo;
  item.isRight = side.isRight;
  item.duration = fast ? side.fastSeconds : side.slowSeconds;
  return item;
}

void BuildTurnPath(GameObject& root) {
  root.SetActive(false);
  std::vector<Ref<TurnPathItem>> items;
  for (const Side& side : {kRightTurn, kLeftTurn}) {
    for (const bool fast : {false, true}) items.push_back(AddItem(root, side, fast));
  }
  root.Add<TurnPath>(
      TurnPath::Setup{.angleParams = {{0, Direction::N}, {90, Direction::E}, {180, Direction::S}, {270, Direction::W}},
                      .turnPathItems = std::move(items)});
}

}  // namespace

void BuildTurnPaths(GameCast& cast) {
  // One turn is played at a time.
  cast.AddPool({.name = PoolNames::kTurnPath, .objectToPool = {PoolNames::kTurnPath, BuildTurnPath}, .poolSize = 1});
}

}  // namespace Content
