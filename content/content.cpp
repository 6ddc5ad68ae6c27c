#include "content/content.h"

#include "content/city/city_map.h"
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
  // A map that breaks one of its rules stops the start here, with the rule and the tile, before anything relies on it.
  CityMap::Get();
  InstallFramework();
  Game::InstallHooks();
  SceneManager::Register("MainMenu", BuildMainMenu);
  SceneManager::Register("ShopGarage", BuildGarageScene);
  SceneManager::Register("Game", [tuning] { BuildGameScene(tuning); });
  InstallRateDialog();
}

}  // namespace Content
