/*
 * Creates an inactive dispatcher with a figure, then a missions controller that is handed this
 * dispatcher along with the driving services held in the cast. AddAs ties both components to their
 * slots in the cast. No passenger is built here: the controller gets a template to make them from.
 */
#include "content/figures/figures.h"
#include "content/game/builders.h"
#include "game/missions/dispatcher/operator.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/taxi/taxi_character.h"

namespace Content {

void BuildMissions(GameCast& cast) {
  GameObject& dispatcher = GameObject::Create("Operator");
  dispatcher.SetActive(false);
  dispatcher.AddAs(cast.dispatcher, Operator::Setup{.operatorAnimator = Figures::AddFigure(dispatcher, {})});
  const Template passenger{"TaxiCharacter", [](GameObject& root) {
                             // Switched off before its component is added, so a new passenger
                             // stays out of sight until something activates it.
                             root.SetActive(false);
                             root.Add<TaxiCharacter>(TaxiCharacter::Setup{});
                           }};
  GameObject::Create("MissionsController")
      .AddAs(cast.missions, MissionsController::Setup{.navigationController = cast.navigation,
                                                      .carController = cast.car,
                                                      .coinsManager = cast.coins,
                                                      .spawnController = cast.spawner,
                                                      .uiManager = cast.uiManager,
                                                      .taxiCharacterTemplate = passenger,
                                                      .dispatcher = cast.dispatcher,
                                                      .sceneLoader = cast.sceneLoader});
}

}  // namespace Content
