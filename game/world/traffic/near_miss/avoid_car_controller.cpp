/*
 * Sorts trigger contacts into hits and near misses. Entering an avoid zone lists its vehicle,
 * touching the vehicle strikes it off, and leaving the zone while it is still listed reports
 * success.
 */
#include "game/world/traffic/near_miss/avoid_car_controller.h"

#include "game/world/traffic/vehicle.h"

namespace Wexo {

void AvoidCarController::OnTriggerEnter(Collider& other) {
  if (const Ref<Vehicle> vehicle = other.gameObject.Get<Vehicle>()) {
    if (vehicle->IsCrashed()) return;
    vehicle->HitVehicle(vehicle->transform.Position());
    // Once off the list, the vehicle cannot also be reported as a near miss when its zone is left.
    std::erase(_avoidingNowList, vehicle);
    Unsuccessfully(*vehicle);
    Log::Info("<color=red>HIT CAR</color>");
  }
  const Ref<TrafficVehicleAvoidZone> zone = other.gameObject.Get<TrafficVehicleAvoidZone>();
  if (zone && std::ranges::count(_avoidingNowList, zone->vehicle) == 0) _avoidingNowList.push_back(zone->vehicle);
}

void AvoidCarController::OnTriggerExit(Collider& other) {
  const Ref<TrafficVehicleAvoidZone> zone = other.gameObject.Get<TrafficVehicleAvoidZone>();
  // The erase comes before the crash test, so a crashed vehicle leaves the list too.
  if (!zone || std::erase(_avoidingNowList, zone->vehicle) == 0 || zone->vehicle->IsCrashed()) return;
  Log::Info("<color=green>REWARD</color>False");
  Successfully(*zone->vehicle);
}

}  // namespace Wexo
