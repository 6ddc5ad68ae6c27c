/*
 * Checks which mission the board offers, which panels stand unfolded and in which order, and when
 * the offered one is highlighted. Time drives much of it, so the tests wait for a highlight or
 * hold the joystick for measured spans before they look at the panels through Offer and Shown.
 * Some steps set completed missions or the running mission directly, to reach a state without
 * playing for it.
 */
#include "framework/services/audio/audio_controller_base.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/hud/car_panel.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/mission_announcer.h"
#include "tests/playing/city_fixture.h"

namespace {

using enum MissionType;
using testing::ElementsAre;

class MissionBoard : public CityTest {
 protected:
  static UIManager& Hud() { return *UIManager::instance; }
  static MissionType Offer() { return Hud().OfferedPanel()->MissionType(); }
  static bool IsHighlighting() { return Hud().CheckHighlightedMissionPanel(); }

  /// The panels at full size, from the left.
  static std::vector<MissionType> Shown() {
    std::vector<MissionType> shown;
    for (const Ref<CarPanel> panel : Player::Find("MissionBoard")->GetAllInChildren<CarPanel>()) {
      if (panel->IsUnfolded()) shown.push_back(panel->MissionType());
    }
    return shown;
  }

  static void CompleteEveryMission() {
    for (const MissionType type : {Taxi, Police, FireFight}) GameSettings::SetMissionCompleted(type);
  }

  void WaitForHighlight() { child.WaitUntil("a panel is highlighted", IsHighlighting); }
  void WaitOutHighlight() {
    WaitForHighlight();
    // Counted from the start of the highlight, long enough for it to end.
    child.Wait(2.6f);
  }
};

TEST_F(MissionBoard, RemindsOfTheFirstUncompletedMissionEvery21SecondsAndRenewsItAt60) {
  EXPECT_THAT(Shown(), ElementsAre(Police, Taxi, FireFight));
  // The third is not another 21.5 s later, which would be 64.5, but the renewal just past 60; the
  // tolerance of 1.1 s tells them apart.
  for (const float due : {21.5f, 43.f, 60.8f}) {
    WaitForHighlight();
    EXPECT_NEAR(Time::SinceSceneLoad(), due, 1.1f);
    child.WaitFrames(2);
    EXPECT_EQ(Offer(), Police);
    EXPECT_TRUE(Lumo::Audio::AudioControllerBase::IsSoundPlaying("pb-39"));
    // Lets this highlight pass, or the next turn would find the same one.
    child.Wait(3.f);
  }
  GameSettings::SetMissionCompleted(Police);
  Hud().MakeAvailableNextMission(true);
  EXPECT_EQ(Offer(), Taxi);
}

TEST_F(MissionBoard, RotatesOnceEveryMissionIsCompleted) {
  CompleteEveryMission();
  for (const auto& order :
       {std::vector{Police, Taxi, FireFight}, {Taxi, FireFight, Police}, {FireFight, Police, Taxi}}) {
    // From the second turn on, this moves the front panel to the far end.
    Hud().MakeAvailableNextMission(true);
    WaitOutHighlight();
    EXPECT_EQ(Offer(), order.front());
    EXPECT_EQ(Shown(), order);
  }
}

TEST_F(MissionBoard, FoldsUnderTheJoystickButNeverDuringAHighlight) {
  Hud().MakeAvailableNextMission(true);
  WaitForHighlight();
  Hold(0.f, -1.f, 1.f);
  EXPECT_THAT(Shown(), ElementsAre(Taxi, FireFight)) << "the first is wobbling";
  // With the second before, this makes 2.6 s: the highlight is over and the panels not on offer
  // can fold.
  Hold(0.f, -1.f, 1.6f);
  EXPECT_THAT(Shown(), ElementsAre(Police));
  child.Release();
  child.Wait(0.5f);
  EXPECT_THAT(Shown(), ElementsAre(Police, Taxi, FireFight));
}

TEST_F(MissionBoard, UnfoldsAgainAfterAHighlightWasCutShort) {
  GameSettings::SetMissionCompleted(Police);
  Hud().MakeAvailableNextMission(true);
  WaitForHighlight();
  Hud().OfferedPanel()->HidePanel({}, false, 0.f);
  Hud().ShowMissionsButtons({});
  child.Wait(0.5f);
  // Taxi is on offer by now, yet the panels keep their places, as they rotate only once all
  // missions are completed.
  EXPECT_THAT(Shown(), ElementsAre(Police, Taxi, FireFight));
}

TEST_F(MissionBoard, ShowsAFoldedPanelThatComesToTheFront) {
  CompleteEveryMission();
  Hud().MakeAvailableNextMission(true);
  Hold(0.f, -1.f, 3.5f);
  ASSERT_THAT(Shown(), ElementsAre(Police));
  // Brings Taxi to the front while it is still folded.
  Hud().MakeAvailableNextMission(true);
  child.Release();  // This drops the highlight, which would have shown it too.
  child.Wait(1.f);
  EXPECT_THAT(Shown(), ElementsAre(Taxi, FireFight, Police));
}

TEST_F(MissionBoard, APanelThatIsMissingIsAnErrorAndTheFirstIsOffered) {
  child.ExpectError("There is no mission panel with type Tutorial");
  Hud().MakeAvailableMission(Tutorial);
  EXPECT_EQ(Offer(), Police);
  child.Finish();
}

TEST_F(MissionBoard, OnlyTheStartButtonStoresAMissionAndARunningOneBarsTheChoice) {
  child.Tap("TaxiPanel");
  child.Tap("StartPanel/Panel/Close");
  child.WaitFrames(2);
  EXPECT_FALSE(Player::Find("StartPanel"));
  EXPECT_EQ(BufferedMissionType(), None);

  MissionsController::instance->mission = HighwayPrepare;
  child.Tap("PolicePanel");
  child.WaitFrames(2);
  EXPECT_FALSE(Player::Find("StartPanel"));

  // With no mission running the same kind of tap works again, so it was the running one that
  // barred it.
  MissionsController::instance->mission = None;
  child.Tap("FireFightPanel");
  child.Tap("StartMission");
  child.WaitFrames(2);
  EXPECT_EQ(BufferedMissionType(), FireFight);
}

}  // namespace
