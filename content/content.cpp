#include "content/content.h"

#include "content/framework/framework_content.h"
#include "content/game/game_scene.h"
#include "content/garage/garage_scene.h"
#include "content/menu/main_menu.h"
#include "content/rating/rate_dialog.h"
#include "content/tuning.h"
#include "engine/scene/scene.h"
#include "game/game.h"

namespace Content {

void Install(const Tuning& tuning) {
  InstallFramework();
  Game::InstallHooks();
  SceneManager::Register("MainMenu", BuildMainMenu);
  SceneManager::Register("ShopGarage", BuildGarageScene);
  SceneManager::Register("Game", [tuning] { BuildGameScene(tuning); });
  InstallRateDialog();
}

}  // namespace Content
