/*
 * Finds two end points on one pavement and moves the figure back and forth between them.
 * `InitComponent` follows the road both ways from the start tile, puts the figure at a random
 * place between the ends and sends it to the first. `UpdateComponent` does nothing before that,
 * and afterwards moves the figure and turns it at each end.
 */
#include "game/world/people/walk.h"

#include "engine/animation/skeleton_animation.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/utility/core_extensions.h"

using Game::CoreExtensions::SetY;

namespace {

/// From the road's centre line to the middle of a pavement, and how far from that a walker may keep.
constexpr float kPavementOffset = 4.f;
constexpr float kMostStray = 0.5f;

}  // namespace

void Walk::InitComponent() {
  _animationController = gameObject.Get<SkeletonAnimation>();
  const Vec3 across = VectorOf(_setup.positionOnRoad);
  // Drawn once for both ends, so the path stays parallel to the road. The stray only goes across
  // it: 3.5 to 4.5 from the centre line.
  const Vec3 toPavement = across * kPavementOffset + glm::abs(across) * Random::Range(-kMostStray, kMostStray);
  const Direction heading = FirstHeading(_setup.positionOnRoad);
  const float height = transform.Position().y;
  _firstPoint = SetY(LastTileToward(heading) + toPavement, height);
  _secondPoint = SetY(LastTileToward(OppositeOf(heading)) + toPavement, height);
  transform.SetPosition(Lerp(_firstPoint, _secondPoint, Random::Value()));
  _movable = true;
  HeadFor(true);
}

Vec3 Walk::LastTileToward(Direction heading) const {
  const NavigationController& grid = *NavigationController::instance;
  Ref<Road> last = _setup.startRoad;
  while (true) {
    const RoadCoordinates cell = last->coordinates.GetCoordinatesWithShiftAtOne(heading);
    const Ref<Road> next = grid[cell];
    // A road on the pavement's side of the next tile cuts the pavement. With the pavement on N and
    // the walk toward E, a road north of the next tile ends the walk on this one.
    const bool isCrossed = static_cast<bool>(grid[cell.GetCoordinatesWithShiftAtOne(_setup.positionOnRoad)]);
    if (!next || isCrossed || !next->IsDirectionAllowed(heading)) return last->transform.Position();
    last = next;
  }
}

void Walk::UpdateComponent() {
  if (!_movable) return;
  const Vec3 position = MoveTowards(transform.Position(), _targetPoint, _setup.movingSpeed * Time::Delta());
  transform.SetPosition(position);
  // At the first point the comparison is false and the walker makes for the second; at the second
  // it is true.
  if (Approximately(position, _targetPoint)) HeadFor(_targetPoint != _firstPoint);
}

void Walk::HeadFor(bool firstPoint) {
  _targetPoint = firstPoint ? _firstPoint : _secondPoint;
  _animationController->skeleton.scaleX = firstPoint ? 1.f : -1.f;
}
