/*
 * Presses the back key in the city, the main menu and the garage and checks what it closes, opens
 * or leads to. In the city PressBack waits out the fade, so the checks after it see a settled
 * screen; the test that cares about the moments during the fade resumes the drive without that
 * wait. The last two tests build a Player of their own instead of using the fixture.
 */
#include "framework/core/events/pause_manager.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/engagement/ads/ads_manager.h"
#include "game/driving/input/touch_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/hud/ui_manager.h"
#include "tests/playing/city_fixture.h"
#include "tools/playtest/skills/missions.h"

namespace {

namespace PauseManager = Lumo::PauseManager;
using Lumo::WarningPanel;

class BackKeyInTheCity : public CityTest {
 protected:
  // Some ways out ask for an advert, which the adverts' layer must be there for.
  BackKeyInTheCity() { child.WaitUntil("the application has settled", Lumo::AdsManager::Current); }

  static UIManager& Hud() { return *UIManager::instance; }

  /// The key, and the fade that some ways out go through.
  void PressBack() {
    child.Back();
    child.Wait(1.5f);
  }
};

TEST_F(BackKeyInTheCity, PausesTheDriveAndResumesIt) {
  // Hold leaves the finger down, hence the release before the key is pressed.
  Hold(0.f, 1.f, 1.f);
  child.Release();
  PressBack();
  EXPECT_TRUE(Player::Find("PauseMenu"));
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_FALSE(TouchController::Active());
  PressBack();
  EXPECT_FALSE(Player::Find("PauseMenu"));
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(TouchController::Active());
}

TEST_F(BackKeyInTheCity, AFingerPutDownAsTheDriveResumesDrivesOnceTheScreenHasCleared) {
  struct Case {
    const char* way;
    std::function<void()> resume;
    float delay;
  };
  // Each way is tried with the finger put down at once and a little later, while the screen may
  // still be dark.
  const std::vector<Case> cases{{"the back key", [this] { child.Back(); }, 0.f},
                                {"the back key", [this] { child.Back(); }, 0.6f},
                                {"the play button", [this] { child.Tap("Resume"); }, 0.f},
                                {"the play button", [this] { child.Tap("Resume"); }, 0.3f}};
  for (const auto& [way, resume, delay] : cases) {
    SCOPED_TRACE(fmt::format("{}, {} s later", way, delay));
    PressBack();
    ASSERT_TRUE(PauseManager::IsPaused());
    // A bare Back or Tap rather than PressBack, whose wait of 1.5 s would skip the very moment in
    // question.
    resume();
    child.Wait(delay);
    child.Press(Player::At(0.5f, 0.25f));
    child.WaitUntil("the screen has cleared", [] { return !Player::Find("FadeScreen(Clone)"); });
    EXPECT_TRUE(child.WaitAtMost(0.2f, [] { return Car().ForwardMoveCoefficient() > 0.f; }));
    child.Release();
    // A coefficient left above zero would let the next case pass without its finger doing
    // anything.
    child.WaitUntil("the car has stopped", [] { return Car().ForwardMoveCoefficient() == 0.f; });
  }
}

TEST_F(BackKeyInTheCity, ClosesTheWindowOnTopAndOpensNothingElse) {
  struct Case {
    const char* window;
    std::function<void()> open;
  };
  const std::vector<Case> cases{
      {"StartPanel", [] { Hud().ShowStartMissionPanel(MissionType::Police); }},
      {"MissionFailed", [] { Hud().EnableFailedMissionWindow(MissionType::Taxi); }},
      {"MissionComplete", [] { Hud().ShowMissionCompletePanel(MissionType::FireFight); }},
      // Over the mission-complete panel, which the pause leaves open.
      {"PauseMenu",
       [this] {
         Hud().ShowMissionCompletePanel(MissionType::Taxi);
         child.Wait(1.f);
         Hud().PauseButton();
       }},
  };
  for (const auto& [window, open] : cases) {
    SCOPED_TRACE(window);
    open();
    child.Wait(1.f);
    ASSERT_TRUE(Player::Find(window));
    PressBack();
    EXPECT_FALSE(Player::Find(window));
    // A pause menu here would mean that the key closed the window and paused the game as well.
    if (std::string_view(window) != "PauseMenu") {
      EXPECT_FALSE(Player::Find("PauseMenu"));
    }
    EXPECT_FALSE(PauseManager::IsPaused());
    // After the pause case the mission-complete panel is still open underneath.
    if (IsResultOpen()) CloseResult(child);
  }
}

TEST(BackKey, ClosesTheSettingsBeforeItAsksWhetherToQuit) {
  Player child{{}};
  ArriveAt(child, "MainMenu");
  child.Tap("Settings");
  child.Wait(0.5f);
  child.Back();
  child.Wait(0.5f);
  EXPECT_FALSE(Player::Find("SettingsPanel/Board"));
  EXPECT_FALSE(WarningPanel::IsShown());
  // The first press brings up the question and the second takes it away again.
  for (const bool asks : {true, false}) {
    child.Back();
    child.Wait(0.6f);
    EXPECT_EQ(WarningPanel::IsShown(), asks);
  }
}

TEST(BackKey, LeadsFromTheGarageBackIntoTheCityWhereTheChosenMissionStarts) {
  Player::Setup setup;
  // Changes the setup, so it has to come before the Player that is built from it.
  SkipTutorial(setup);
  Player child(setup);
  EnterGame(child);
  // Leaving the game before the adverts' layer has started is an error.
  child.WaitUntil("the application has settled", Lumo::AdsManager::Current);
  ChooseMission(child, MissionType::Police);
  child.Back();
  ArriveAt(child, "Game");
  // Nothing is tapped in the city: the mission chosen before must start by itself.
  child.WaitUntil("the chase begins", [] { return MissionsController::CurrentMission() == MissionType::Police; });
}

}  // namespace
