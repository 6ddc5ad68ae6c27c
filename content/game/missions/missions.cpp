/*
 * Puts the missions controller and the taxi cut-scenes on one object and registers the pool of
 * puffs. The controller receives its chances and barrel count from the cast's tuning, its partners
 * from the cast's other slots, and the passenger template and destination pointers from their own
 * builders. BuildFireRescue adds its controller to the object behind cast.missions, so
 * BuildMissions has to run before it.
 */
#include "content/game/builders.h"
#include "content/game/highway/puff.h"
#include "content/game/missions/destination_pointers.h"
#include "content/game/missions/passenger.h"
#include "content/game/missions/phrases.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/scenery/turn_off_particle.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/taxi/taxi_cutscene_controller.h"

namespace Content {
namespace {

/// For a door that bursts open, and for a car that is knocked off the highway.
void BuildDestroyParticle(GameObject& root) {
  // Off before the puff and its component are added, so that a pooled copy does not go off while
  // it is being built.
  root.SetActive(false);
  MakePuff(root, 1.f);
  root.Add<TurnOffParticle>();
}

}  // namespace

void BuildMissions(GameCast& cast) {
  // Three are made ahead, unlike the fire pools, which start at zero and grow on demand. Whoever
  // takes a puff must ask for it by this same pool name.
  cast.AddPool({PoolNames::kDestroyParticle, {"DestroyParticle", BuildDestroyParticle}, 3});
  GameObject& missions = GameObject::Create("Missions");
  missions.AddAs(cast.taxiCutscenes, cast.car);
  // Passengers are gathered under a child of this object, while the two pointers are roots of
  // their own and do not move with it. DispatcherLines is passed as a function, without being
  // called here.
  missions.AddAs(cast.missions,
                 MissionsController::Setup{.probabilityOfStartAtCity = cast.tuning.rideStartsInCity,
                                           .probabilityOfFinishAtCity = cast.tuning.rideEndsInCity,
                                           .neededWaterBarrelsAmount = cast.tuning.waterBarrelsNeeded,
                                           .navigationController = cast.navigation,
                                           .charactersController = cast.people,
                                           .carController = cast.car,
                                           .coinsManager = cast.coins,
                                           .spawnController = cast.spawner,
                                           .uiManager = cast.uiManager,
                                           .fireMissionController = cast.fireRescue,
                                           .railRoadBarriersAnimators = cast.booms,
                                           .policeCutsceneController = cast.policeCutscenes,
                                           .taxiCharacterTemplate = PassengerTemplate(),
                                           .taxiCharacterContainer = missions.CreateChild("Passengers").transform,
                                           .dispatcher = cast.dispatcher,
                                           .taxiDestinationPointer = BuildTaxiPointer(),
                                           .fireFightDestinationPointer = BuildFirePointer(),
                                           .criminalsCar = cast.criminals,
                                           .sceneLoader = cast.sceneLoader,
                                           .phrases = DispatcherLines});
}

}  // namespace Content
