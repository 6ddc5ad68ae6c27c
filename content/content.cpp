#include "content/content.h"

#include "content/framework/framework_content.h"
#include "content/menu/main_menu.h"
#include "content/tuning.h"
#include "engine/scene/scene.h"

namespace Content {

void Install([[maybe_unused]] const Tuning& tuning) {
  InstallFramework();
  SceneManager::Register("MainMenu", BuildMainMenu);
}

}  // namespace Content
