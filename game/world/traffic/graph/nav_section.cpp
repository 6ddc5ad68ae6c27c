/*
 * Keeps the list of vehicles on each section and draws random spawns, connections and pedestrian
 * points. The list that `RegisterVehicle` maintains decides whether a section may spawn a vehicle
 * and whether trains hold up a junction.
 */
#include "game/world/traffic/graph/nav_section.h"

#include "game/driving/utility/extensions.h"
#include "game/world/traffic/train.h"

using Extensions::RandomOne;

namespace Wexo::Traffic {

Ref<NavConnection> NavConnection::GetOutConnection() const { return RandomOne(outConnections); }

void NavSection::Start() {
  // Until this has run, a connection does not know its section.
  for (const Ref<NavConnection> connection : _setup.connections) connection->navSection = this;
}

std::optional<VehicleSpawn> NavSection::TryGetVehicleSpawn() const {
  if (!m_CurrentVehicles.empty() || _setup.vehicleSpawns.empty()) return std::nullopt;
  return RandomOne(_setup.vehicleSpawns);
}

void NavSection::RegisterVehicle(Vehicle& input, bool isAdd) {
  if (isAdd) {
    m_CurrentVehicles.emplace_back(input);
  } else if (const auto listed = std::ranges::find(m_CurrentVehicles, Ref(input)); listed != m_CurrentVehicles.end()) {
    // Only the first match goes, so a vehicle listed twice is still there after one removal.
    m_CurrentVehicles.erase(listed);
  } else {
    Log::Warning("Traffic: Attempted to remove non-existing vehicle from Road: {}", gameObject.Name());
  }
}

bool NavSection::HasActiveTrains() const {
  const auto isTrain = [](Ref<Vehicle> vehicle) { return static_cast<bool>(vehicle.As<Train>()); };
  // A single train does not count, so it can still change a junction's phase by its trigger.
  return std::ranges::count_if(m_CurrentVehicles, isTrain) >= 2;
}

Ref<Transform> Road::TryGetPedestrianSpawn() const { return RandomOne(pedestrianSpawns); }

Ref<Transform> DrawPedestrianDestination(std::vector<Ref<Road>> roads) {
  // The list was passed by value, so the caller keeps its roads. Without this step the draw could
  // fall on a road with no points and come back empty although others have some.
  std::erase_if(roads, [](Ref<Road> road) { return road->pedestrianSpawns.empty(); });
  const Ref<Road> road = RandomOne(roads);
  return road ? road->TryGetPedestrianSpawn() : nullptr;
}

}  // namespace Wexo::Traffic
