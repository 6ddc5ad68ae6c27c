#pragma once

#include "engine/scene/component.h"
#include "game/driving/roads/direction.h"

class Road;

/// Marks one edge of a tile. Which one follows from its object's name: "North", "East", "South", or else west.
class RoadTrigger final : public Component {
 public:
  explicit RoadTrigger(Ref<Road> road) : roadReference(road) {}

  Ref<Road> roadReference;
  Direction directionOfTrigger = Direction::None;

 private:
  void Awake() override;
};
