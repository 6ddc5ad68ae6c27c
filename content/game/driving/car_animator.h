#pragma once

#include "engine/animation/animator.h"

namespace Content {

/// The states of a car whose model is its child "CarModel": it leans as it steers, squashes on bumps, blinks while it
/// is invulnerable, and drives onto the highway.
SharedController CityCarAnimator();
/// The same for the criminals, who take the ramp from further back.
SharedController CriminalsCityAnimator();
/// The same for the highway, where "exitHighway" leads off it.
SharedController HighwayCarAnimator();

/// Tells the animator on the object, whichever it is at the time, how fast the object turns.
void AddTurnSensor(GameObject& car);

}  // namespace Content
