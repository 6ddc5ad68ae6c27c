#include "framework/framework.h"

#include "engine/application.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/hidden_menu_extension.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/events/pause_manager.h"
#include "framework/core/scenes/fade/splash_movie.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace Lumo {
namespace {

using Phase = Application::HookPhase;
using Utility::HiddenMenuExtension;
using Utility::HiddenMenuExtensionAttribute;

void InstallCore() {
  // Made up front, because other threads can only add to its queue.
  Application::AddHook(Phase::BeforeFirstScene, [] { NextFrameCall::CheckAgent(); });
  Application::AddHook(Phase::BeforeFirstScene, &SplashMovie::Play);
  Application::AddHook(Phase::AfterFirstScene, &SceneLoaderBase::StaticAwake);
  Application::AddHook(Phase::AfterFirstScene, &PauseManager::StaticAwake);

  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::Utility,
                                      .priority = 100,
                                      .name = "Lumo.LumoDebugExtensions.AddDebugToggleToHiddenMenu",
                                      .operation = &LumoDebugExtensions::AddDebugToggleToHiddenMenu});
}

}  // namespace

void InstallHooks() { InstallCore(); }

}  // namespace Lumo
