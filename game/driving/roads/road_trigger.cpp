/*
 * Settles a trigger's edge once, on waking, by a case-sensitive search anywhere in the name; the
 * first match in the order north, east, south wins.
 */
#include "game/driving/roads/road_trigger.h"

void RoadTrigger::Awake() {
  const auto isNamed = [this](std::string_view side) { return gameObject.Name().find(side) != std::string::npos; };
  directionOfTrigger = isNamed("North")   ? Direction::N
                       : isNamed("East")  ? Direction::E
                       : isNamed("South") ? Direction::S
                                          : Direction::W;
}
