#pragma once

#include "content/models/cars/cars.h"

namespace Content::Fire {

/// Gives a fire truck its turntable, its ladder, the ways that animals take down it, and its `FireTruckComponents`.
void AddCrane(GameObject& truck, const Cars::CarDesign& design);

}  // namespace Content::Fire
