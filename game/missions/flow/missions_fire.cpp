#include "game/missions/flow/missions_controller.h"

// No fire rescue can be played yet: its button leads to free driving, in which none of these reports comes.

void MissionsController::ListenToFireRescue() {}
void MissionsController::StartFireFightMission() {}
void MissionsController::OnHouseWithFireReached() {}
void MissionsController::OnWaterBarrelPicked() {}
