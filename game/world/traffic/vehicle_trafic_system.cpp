/*
 * Publishes each system through its Instance when it awakes and, for vehicles, logs the
 * destination of a spawn; a spawn that yields nothing logs nothing here.
 */
#include "game/world/traffic/vehicle_trafic_system.h"

namespace Wexo::Traffic {

void VehicleTraficSystem::Awake() {
  Instance = this;
  TrafficSystemGameBase::Awake();
}

void VehicleTraficSystem::Spawn(Ref<Road> road) {
  if (const std::optional<VehicleSpawn> spawn = SpawnVehicle(road)) {
    Log::Info("Wexo.Traffic.VehicleSpawn  {} (Wexo.Traffic.NavConnection)", spawn->destination->gameObject.Name());
  }
}

void PedestrainTrafficSystem::Awake() {
  Instance = this;
  TrafficSystemGameBase::Awake();
}

}  // namespace Wexo::Traffic
