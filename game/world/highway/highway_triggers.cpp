/*
 * Reacts to cars that touch the highway's borders and exits. The emergency border puts the
 * player's or the criminals' car back on the road at the point that
 * HighwayController::RecoveryPoint gives, and restores its highway drive mode. The exit trigger
 * starts the return to the city, and the entrance only registers itself.
 */
#include "game/world/highway/highway_triggers.h"

#include "engine/physics/collider.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/utility/tags.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/world/highway/highway_controller.h"

namespace {

constexpr Vec3 kCriminalsLead{0.f, 0.f, 20.f};

void RecoverPlayer() {
  const HighwayController& highway = *HighwayController::instance;
  CarController& car = *CarController::instance;
  car.transformRef.SetPosition(highway.RecoveryPoint(car.transform.Position().z, kZero)).SetRotation(kNoRotation);
  car.PlayInvulnerableAnimation();
  highway.SwitchCarToHighway();
  // The criminals' instance is used only beyond this check, so other missions need not have one.
  if (MissionsController::CurrentMission() != MissionType::Police) return;
  Transform& criminals = CriminalsAutopilot::instance->transform;
  // The criminals must stay ahead: with the player at 300, criminals at 280 go to 320, and those
  // at 310 stay.
  if (criminals.Position().z < car.transform.Position().z) {
    criminals.SetPosition(car.transform.Position() + kCriminalsLead).SetRotation(kNoRotation);
  }
}

void RecoverCriminals() {
  CriminalsAutopilot& criminals = *CriminalsAutopilot::instance;
  const Vec3 place = HighwayController::instance->RecoveryPoint(criminals.transform.Position().z, kCriminalsLead);
  criminals.transform.SetPosition(place).SetRotation(kNoRotation);
  // The same state and drive mode as at the end of their ramp, so that they drive on from the new
  // place.
  criminals.state = CriminalsAutopilot::State::MovingHighway;
  criminals.InitializeHighwayDriveMode();
}

}  // namespace

void HighwayEmergencyBorder::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tags::kPlayer)) {
    RecoverPlayer();
  } else if (other.HasTag(Tags::kCar) && other.gameObject.Name().find("CriminalsCar") != std::string::npos) {
    RecoverCriminals();
  }
}

void HighwayExitTrigger::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tags::kPlayer)) HighwayController::instance->OnPlayerReachedLeavingPosition();
}

void HighwayEnterance::Awake() {
  if (instance) Log::Error("Multiple instances of highway enterance.");
  // A later instance replaces the earlier one, even after the error.
  instance = this;
}
