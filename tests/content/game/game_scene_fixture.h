#pragma once

#include "content/content.h"
#include "content/tuning.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/mission_announcer.h"
#include "game/shell/scenes/scene_loader.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

#include <gmock/gmock.h>

/// A test in the real game scene, after the tutorial. An error line that it has not taken from `log` fails it.
class GameSceneTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  /// Starts the application and stops two frames into the scene, with the mission just begun.
  static void Enter(MissionType mission, Content::Tuning tuning = {.rideStartsInCity = 1.f, .rideEndsInCity = 1.f}) {
    GameSettings::SetTutorialComplete(true);
    Content::Install(tuning);
    Application::Start();
    RunSeconds(kSecondsToSettle);
    BufferMissionType(mission);
    Reload();
  }

  static void Reload() {
    SceneManager::Load("Game");
    RunFrames(2);
  }

  LogCapture log;

 private:
  /// For the main menu to come up and the services to start.
  static constexpr float kSecondsToSettle = 7.f;
};
