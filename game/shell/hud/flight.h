#pragma once

#include "engine/scene/game_object.h"

/// How pooled pictures cross the screen: along a crooked line to a screen point, where they go back to their pool. They
/// fly on real time.
namespace Flight {

void WithOneBend(GameObject& item, Vec3 end, float seconds, Action<> onLanding);
void WithTwoBends(GameObject& item, Vec3 end, float seconds, Action<> onLanding);

}  // namespace Flight
