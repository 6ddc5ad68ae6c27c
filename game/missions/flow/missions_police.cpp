#include "game/missions/flow/missions_controller.h"

// No police mission can be played yet: its button leads to free driving, in which none of these reports comes.

void MissionsController::StartPoliceMission() {}
void MissionsController::OnDestinationReachedPolice() {}
void MissionsController::LaunchACriminal(RoadCoordinates /*startPosition*/, RoadCoordinates /*nextMovingRoad*/) {}
void MissionsController::OnMoneyBagPicked(Ref<Road> /*roadWithBag*/) {}
