#pragma once

#include "engine/scene/component.h"
#include "game/driving/roads/direction.h"
#include "game/driving/utility/updatable_component.h"

class Road;
class SkeletonAnimation;

/// Walks the figure on its object up and down one pavement, as far as the next side street each way. The road grid must
/// be built before it is initialised.
class Walk final : public Component, public IUpdatableComponent {
 public:
  struct Setup {
    /// Units per second.
    float movingSpeed = 0.f;
    Ref<Road> startRoad;
    /// The side of that tile on which the pavement lies.
    Direction positionOnRoad = Direction::None;
  };
  explicit Walk(Setup setup) : _setup(setup) {}

  void InitComponent() override;
  void UpdateComponent() override;

  /// The way that a walker on that side goes while its figure is not flipped.
  static constexpr Direction FirstHeading(Direction side) { return IsNorthOrSouth(side) ? Direction::E : Direction::S; }

 private:
  Vec3 LastTileToward(Direction heading) const;
  void HeadFor(bool firstPoint);

  Setup _setup;
  Ref<SkeletonAnimation> _animationController;
  Vec3 _firstPoint = kZero;
  Vec3 _secondPoint = kZero;
  Vec3 _targetPoint = kZero;
  bool _movable = false;
};
