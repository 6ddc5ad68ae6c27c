#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "engine/application.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/framework.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

/// A test of code that stands on the framework. It has the shipped settings, empty "InitScene" and "MainMenu" scenes
/// and a plain fade. An error line that the test has not taken from `log` fails it.
class FrameworkTest : public testing::Test {
 protected:
  FrameworkTest() {
    AddScene("InitScene");
    AddScene("MainMenu");
    Resources::Register("FadeScreen", Template{"FadeScreen", [](GameObject& root) {
                                                 root.Add<CanvasGroup>().SetAlpha(0.f);
                                                 root.Add<Image>().rectTransform.Stretch();
                                                 root.CreateChild("Indicator").SetActive(false);
                                                 root.Add<Lumo::ServiceFade>();
                                               }});
  }

  void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  static void AddScene(
      std::string name, std::function<void()> build = [] {}) {
    SceneManager::Register(std::move(name), std::move(build));
  }

  /// Runs the load-time hooks and stops on "InitScene", before the first frame.
  static void StartApplication() {
    Lumo::InstallHooks();
    Application::Start();
  }

  /// Starts the application and runs until "MainMenu" is in full view.
  static void Boot() {
    StartApplication();
    RunFrames(1);
    FinishTransition();
  }

  static void SwitchTo(std::string_view scene) {
    Lumo::SceneLoaderBase::SwitchToScene(scene);
    FinishTransition();
  }

  static bool IsScreenClear() {
    const Ref<Lumo::ServiceFade> fade = Lumo::ServiceFade::Instance();
    return !fade || !fade->gameObject.ActiveSelf();
  }

  /// Runs until the loader is idle and the fade has gone.
  static void FinishTransition() {
    ASSERT_TRUE(RunUntil([] { return !Lumo::SceneLoaderBase::IsLoadingLevel() && IsScreenClear(); }));
  }

  LogCapture log;
};
