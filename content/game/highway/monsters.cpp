#include "content/game/builders.h"
#include "game/world/set_pieces/crossroad_monsters_controller.h"

namespace Content {

void BuildMonsters(GameCast& cast) {
  GameObject& stage = GameObject::Create("Monsters");
  stage.SetActive(false);
  stage.AddAs(cast.monsters, CrossroadMonstersController::Setup{});
}

}  // namespace Content
