/*
 * Keeps what one road tile knows of itself: its type, its open sides, the cell that follows for
 * each way in, and its barriers. The type comes from the object's name, and the following cells
 * are derived from the open sides, so SetDirection and UnsetDirection run InitTypes again. Types
 * are also worked out on demand, since the grid asks for them while it is being built, possibly
 * before Start.
 */
#include "game/driving/roads/road.h"

#include "engine/physics/collider.h"
#include "game/driving/roads/navigation_controller.h"

namespace {

constexpr char kBarriersContainer[] = "BarriersContainer";
/// From the edge object, by side.
constexpr std::array<Vec3, 4> kBarrierOffsets{
    {{1.f, 0.2f, -2.f}, {-2.f, 0.2f, -1.f}, {1.f, 0.2f, 2.f}, {2.f, 0.2f, -1.f}}};

Road::RoadType TypeNamed(std::string_view name) {
  const auto holds = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
  // The first match decides, and a name with none of these parts counts as straight, so renaming a
  // tile object can change how cars and routes treat it.
  if (holds("Road2") || holds("Road3")) return Road::RoadType::Crossroad;
  if (holds("Road0")) return Road::RoadType::GasStation;
  return holds("Road4") ? Road::RoadType::Turn : Road::RoadType::Straight;
}

std::string BarrierName(Direction side) { return fmt::format("Barrier{}", NameOf(side)); }

}  // namespace

Road::Road(Setup setup)
    : allowedDirections(setup.allowedDirections),
      barriersPlacenent(setup.barriersPlacenent),
      roadDistricts(setup.roadDistricts),
      _setup(std::move(setup)) {}

void Road::Start() { InitTypes(true); }

void Road::InitTypes(bool overrideInit) {
  if (_typesInited && !overrideInit) return;
  _typesInited = true;
  // Zero stands for coordinates not yet given. No tile can own that cell, because the grid starts
  // its tiles at 1.
  if (coordinates == RoadCoordinates::zero() && NavigationController::instance) {
    coordinates = NavigationController::instance->GetCoordinatesOfTileAt(transform.Position());
  }
  type = TypeNamed(gameObject.Name());
  if (!isCrossRoad()) DeriveNextTiles();
}

void Road::DeriveNextTiles() {
  _onlyNextDirections = {};
  std::vector<Direction> open;
  std::ranges::copy_if(kCompass, std::back_inserter(open), [this](Direction side) { return IsDirectionAllowed(side); });
  if (open.size() > 1) {
    // Each entry is filed under the side of entry and holds the cell beyond the other side. At (4,
    // 7), open to north and east, north leads to (5, 7) and east to (4, 6). Of more than two open
    // sides only the first two count.
    _onlyNextDirections[SlotOf(open[0])] = coordinates.GetCoordinatesWithShiftAtOne(open[1]);
    _onlyNextDirections[SlotOf(open[1])] = coordinates.GetCoordinatesWithShiftAtOne(open[0]);
  } else if (open.size() == 1 && open[0] != Direction::N) {
    // A tile with a single open side files its one neighbour under north, a side that is closed
    // here.
    _onlyNextDirections[SlotOf(Direction::N)] = coordinates.GetCoordinatesWithShiftAtOne(open[0]);
  }
}

bool Road::isStraight() {
  InitTypes(false);
  return type == RoadType::Straight;
}

void Road::SetDirection(Direction sides) {
  // Only the tile itself changes. Routes learn of an opened tile through
  // NavigationController::UpdateRoad.
  allowedDirections = allowedDirections | sides;
  InitTypes(true);
}

void Road::UnsetDirection(Direction sides) {
  allowedDirections = allowedDirections & ~sides;
  InitTypes(true);
}

RoadCoordinates Road::GetNextOnlyDirection(Direction currentMovingDirection,
                                           Direction alternativeMovingdirection) const {
  // The arguments are sides of entry, so callers pass the opposite of a heading. If neither side
  // has an entry the result is cell zero, which holds no tile.
  const RoadCoordinates next = _onlyNextDirections[SlotOf(currentMovingDirection)];
  return next != RoadCoordinates::zero() ? next : _onlyNextDirections[SlotOf(alternativeMovingdirection)];
}

void Road::ToggleBarrier(Direction barrierToToggle) {
  if (!HasBarrier(barrierToToggle)) {
    AddBarrier(barrierToToggle);
  } else if (const Ref<Transform> barrier =
                 transform.Find(fmt::format("{}/{}", kBarriersContainer, BarrierName(barrierToToggle)))) {
    // It lingers until the frame ends, and must not be taken for one that is put up meanwhile.
    barrier->gameObject.SetName({});
    Destroy(barrier->gameObject);
  }
  // Flipped last, after the choice between adding and removing has been made. Barriers leave the
  // allowed directions as they are.
  barriersPlacenent = barriersPlacenent ^ barrierToToggle;
}

void Road::AddBarrier(Direction side) {
  Ref<Transform> container = transform.Find(kBarriersContainer);
  if (!container) container = gameObject.CreateChild(kBarriersContainer).transform;
  const Transform& edge = GetColliderOnDirection(side).transform;
  // The offset is added in world axes, not turned with the edge, which is why each side has its
  // own. Anything but a single side gets none.
  const Vec3 offset = kCompass[SlotOf(side)] == side ? kBarrierOffsets[SlotOf(side)] : kZero;
  Instantiate(_setup.barrierTemplate, edge.Position() + offset, edge.Rotation(), container).SetName(BarrierName(side));
}

GameObject& Road::GetColliderOnDirection(Direction direction) const {
  // The order must match the slots of kCompass, north, east, south, west.
  const std::array edges{_setup.northCollider, _setup.eastCollider, _setup.southCollider, _setup.westCollider};
  return *edges[SlotOf(direction)];
}

void Road::EnableColliders(bool enabled) {
  for (const Direction side : kCompass) GetColliderOnDirection(side).Get<Collider>()->SetEnabled(enabled);
}

bool Road::operator==(const Road& other) const {
  return coordinates == other.coordinates && type == other.type && allowedDirections == other.allowedDirections;
}

int Road::GetHashCode() const {
  return coordinates.GetHashCode() ^ static_cast<int>(type) ^ static_cast<int>(allowedDirections ^ barriersPlacenent) ^
         static_cast<int>(std::hash<std::string>()(gameObject.Name()));
}
