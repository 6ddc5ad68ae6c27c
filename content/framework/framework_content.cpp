/*
 * Sets up the names that the framework looks up at run time: an opening scene, three interface
 * templates and a sprite. The scene and the templates are registered as build functions, so
 * installing them creates none of their objects.
 */
#include "content/framework/framework_content.h"

#include "content/framework/toy_town.h"
#include "content/interface/icons.h"
#include "content/palette.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "framework/core/interface/canvas_constructor.h"
#include "framework/core/interface/views/service_message.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/framework.h"

namespace Content {
namespace {

/// It looks just like the fade that covers it, so that the game opens on one steady picture.
void BuildInitScene() {
  Camera& camera = GameObject::Create("Main Camera").Add<Camera>();
  // The solid colour shows wherever the 640 by 340 town leaves the screen bare.
  camera.background = Camera::Background::Solid;
  camera.backgroundColor = Palette::kSky;
  Ui::ToyTown(Lumo::CanvasConstructor::CreateCanvas("Splash", RenderMode::ScreenSpaceOverlay).gameObject);
}

}  // namespace

void InstallFramework() {
  Lumo::InstallHooks();
  SceneManager::Register(std::string(Lumo::SceneLoaderBase::zero_scene), BuildInitScene);
  Resources::Register(std::string(Lumo::ServiceFade::template_path), FadeScreenTemplate());
  Resources::Register(std::string(Lumo::WarningPanel::template_path), WarningPanelTemplate());
  Resources::Register(std::string(Lumo::ServiceMessage::template_path), ServiceMessageTemplate());
  // Unlike the constants above, this name is a literal, so it has to match the spelling used by
  // the code that looks it up.
  Resources::Register("Nointernet", Sprite::Load(Ui::Icon::kOfflineCloud));
}

}  // namespace Content
