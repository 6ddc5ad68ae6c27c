/*
 * Takes a segment's ends from the bounds of its first and last piece and raises an event when the
 * player drives out of its trigger.
 */
#include "game/world/highway/looper.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/utility/tags.h"

void Looper::InitLooper() {
  _distanceZToFirstRoadPart = transform.Position().z - MinZBound();
  _distanceZToLastRoadPart = MaxZBound() - transform.Position().z;
}

float Looper::MinZBound() const { return _setup.firstRoadPart->WorldBounds().min.z; }
float Looper::MaxZBound() const { return _setup.lastRoadPart->WorldBounds().max.z; }

void Looper::OnTriggerExit(Collider& other) {
  // A substring match, so a longer tag that contains the player's also counts.
  if (active && other.gameObject.Tag().find(Tags::kPlayer) != std::string::npos) OnLooperExit();
}
