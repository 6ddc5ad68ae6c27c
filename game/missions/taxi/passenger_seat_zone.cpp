/*
 * Arms triggers beside the highway; the player's touch during a taxi mission sends the car to the
 * zone with the stored choice of pick-up or drop-off.
 */
#include "game/missions/taxi/passenger_seat_zone.h"

#include "engine/physics/collider.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/utility/tags.h"
#include "game/missions/flow/missions_controller.h"

void PassengerSeatZone::WaitForPlayer(bool seatPassenger) {
  _boxColliderRef->SetEnabled(true);
  _seatPassenger = seatPassenger;
}

void PassengerSeatZone::DisableAllZones() {
  for (const Ref<PassengerSeatZone> zone : FindComponents<PassengerSeatZone>(Include::Inactive)) {
    zone->_boxColliderRef->SetEnabled(false);
  }
}

void PassengerSeatZone::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(Tags::kPlayer)) return;
  if (MissionsController::CurrentMission() == MissionType::Taxi) {
    CarController::instance->SeatAPassengerOnHighway(_seatPassenger, transform.Position());
  }
  // Any touch by the player disarms the zone, even outside a taxi mission.
  _boxColliderRef->SetEnabled(false);
}
