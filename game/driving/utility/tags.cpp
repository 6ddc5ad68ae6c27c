/*
 * Writes the contact matrix for seven layers, each against all 32. A pair in which neither layer
 * is one of the seven keeps the setting it had.
 */
#include "game/driving/utility/tags.h"

#include "engine/physics/physics.h"

void Layers::ApplyContactRules() {
  // Ties the marks to the engine's layer of that name, so renumbering only one of them stops the
  // build.
  static_assert(kHighwayMarks == Physics::kIgnoreRaycastLayer);
  constexpr int kLayerCount = 32;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    Physics::SetLayersMeet(kHighwayMarks, layer, layer == kPlayer || layer == kCriminals);
    Physics::SetLayersMeet(kHighwayCars, layer, layer == kPlayer || layer == kCriminals || layer == kHighwayCars);
    Physics::SetLayersMeet(kItems, layer, layer == kPlayer || layer == kCriminals);
    Physics::SetLayersMeet(kRoadEdges, layer, false);
    Physics::SetLayersMeet(kTrafficMarks, layer, layer == kCityTraffic);
    Physics::SetLayersMeet(kTrafficSensors, layer, layer == kCityTraffic || layer == kAvoidZones);
    Physics::SetLayersMeet(kAvoidZones, layer, layer == kTrafficSensors);
  }
}
