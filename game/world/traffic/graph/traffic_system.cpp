/*
 * Collects the scene's roads and tracks at start, and looks up the shared instance whenever the
 * cached one is empty.
 */
#include "game/world/traffic/graph/traffic_system.h"

namespace Wexo::Traffic {

Ref<TrafficSystem> TrafficSystem::Instance() {
  if (!_Instance) _Instance = FindComponent<TrafficSystem>();
  return _Instance;
}

void TrafficSystem::Start() {
  m_Roads = FindComponents<Road>();
  m_Tracks = FindComponents<Track>();
}

}  // namespace Wexo::Traffic
