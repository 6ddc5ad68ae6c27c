/*
 * Looks at what the city's screen shows while the tests call UIManager directly or tap its
 * buttons: where things stand, their text, colour and size, and what happens once a window closes.
 * Part, TransformOf and ExtentOf read the objects by name, and ExpectApartAndInView compares their
 * outlines at several widths. Many checks hang on time, since the changes are animated: a test
 * waits into an animation or past its end and then reads the value. State is often set straight in
 * MissionsController, the preferences or the time scale rather than played for.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/events/pause_manager.h"
#include "framework/engagement/ads/ads_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/audio/audio_controller_base.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/hud/buffered_data.h"
#include "game/shell/hud/floating_text.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/scenes/mission_announcer.h"
#include "game/shell/scenes/scene_loader.h"
#include "platform/preferences.h"
#include "tests/playing/city_fixture.h"
#include "tools/playtest/skills/missions.h"

namespace {

using testing::ElementsAre;

class Display : public CityTest {
 protected:
  static UIManager& Hud() { return *UIManager::instance; }
  template <class T>
  static T& Part(std::string_view name) {
    return *Player::Find(name)->Get<T>();
  }
  static Transform& TransformOf(std::string_view name) { return Player::Find(name)->transform; }

  /// The lower left and upper right corners on the screen of all the pictures in and below an object.
  static std::pair<Vec2, Vec2> ExtentOf(std::string_view name) {
    // Starts inside out so that the first picture sets both corners. Without any picture it stays
    // so, and the object then fails even the comparison with itself in ExpectApartAndInView.
    Vec2 low{1e6f};
    Vec2 high{-1e6f};
    for (const Ref<Image> image : Player::Find(name)->GetAllInChildren<Image>()) {
      // Size is unscaled: a picture of 200 by 100 at a scale of 1.5 reaches 150 and 75 from its
      // centre.
      const Vec2 half = image->rectTransform.Size() * Vec2(image->transform.WorldScale()) / 2.f;
      low = glm::min(low, Vec2(image->rectTransform.WorldCentre()) - half);
      high = glm::max(high, Vec2(image->rectTransform.WorldCentre()) + half);
    }
    return {low, high};
  }

  void ExpectApartAndInView(const std::vector<std::string_view>& names) {
    const auto isBelow = [](Vec2 a, Vec2 b) { return a.x <= b.x && a.y <= b.y; };
    // At a height of 720 these are 4:3, 16:9 and 20:9.
    for (const int width : {960, 1280, 1600}) {
      child.Resize({width, 720});
      child.Wait(1.f);
      for (const std::string_view name : names) {
        const auto [low, high] = ExtentOf(name);
        EXPECT_TRUE(isBelow({}, low) && isBelow(high, Screen::Size())) << name << " is cut off at " << width;
        for (const std::string_view other : names) {
          const auto [otherLow, otherHigh] = ExtentOf(other);
          // Two boxes overlap when each begins before the other ends, on both axes; touching
          // counts. Spans of 0 to 100 and 120 to 200 do not, as 120 is past 100. Each name is also
          // paired with itself, where overlap is expected, hence the comparison with name ==
          // other.
          EXPECT_EQ(isBelow(low, otherHigh) && isBelow(otherLow, high), name == other)
              << name << ", " << other << " at " << width;
        }
      }
    }
  }

  static void PretendToChaseBagThrowers() {
    MissionsController& missions = *MissionsController::instance;
    missions.mission = MissionType::Police;
    missions.policeMissionType = MissionsController::PoliceMissionType::MoneyGathering;
    missions.state = MissionsController::State::PoliceCatchACriminalChasing;
  }
};

TEST_F(Display, WhatIsShownTogetherKeepsApartOnEveryScreen) {
  ExpectApartAndInView({"MissionBoard", "CoinsPanel", "Pause", "Speedometer"});
  Hud().ShowWaterGatheringPanel();
  ExpectApartAndInView({"WaterGauge", "CoinsPanel"});
  PretendToChaseBagThrowers();
  Hud().ShowMoneyBagsGatheringPanel(3, 10);
  Hud().ShowTimerPanel();
  ExpectApartAndInView({"BagCounter", "Timer", "CoinsPanel"});
  Hud().PauseButton();
  ExpectApartAndInView({"PauseMenu/Panel"});
  Hud().ShowStartMissionPanel(MissionType::Taxi);
  ExpectApartAndInView({"StartPanel/Panel"});
}

TEST_F(Display, TheTimerCountsInMinutesAndDarkensTowardItsEnd) {
  struct Case {
    float seconds;
    const char* text;
    float brightness;
    bool flashes;
  };
  Hud().ShowTimerPanel();
  // The brightness falls in a line from 1 at 30 s to 0.39 at 0, so 15 s gives 0.39 + 0.61 * 15 /
  // 30 = 0.695. Below zero the text and the colour stay as they are at zero. At exactly 5 s
  // nothing flashes yet, at 4.2 s the text does.
  for (const auto [seconds, text, brightness, flashes] : {Case{65.4f, "1:05", 1.f, false},
                                                          {15.f, "0:15", 0.695f, false},
                                                          {5.f, "0:05", 0.492f, false},
                                                          {4.2f, "0:04", 0.475f, true},
                                                          {-0.2f, "0:00", 0.39f, true}}) {
    Hud().UpdateTimerPanel(seconds);
    child.Wait(0.4f);
    EXPECT_EQ(Part<Text>("Timer/Time").GetText(), text);
    EXPECT_NEAR(Part<Image>("Timer").GetColor().g, brightness, 0.002f) << text;
    EXPECT_EQ(Part<Text>("Timer/Time").GetColor().g < 0.5f, flashes) << text;
    child.Wait(0.6f);
    EXPECT_EQ(Part<Text>("Timer/Time").GetColor().g, 1.f) << text;
  }
}

TEST_F(Display, TheTimerMakesRoomForTheBagCounterAndPopsUpOnlyWhenItAppears) {
  for (const bool isChasingBagThrowers : {false, true}) {
    if (isChasingBagThrowers) PretendToChaseBagThrowers();
    Hud().ShowTimerPanel();
    // Read before any time passes; the bag counter pushes the timer down by 153 units.
    EXPECT_EQ(Vec2(TransformOf("Timer").LocalPosition()),
              isChasingBagThrowers ? Vec2(-187.f, -543.f) : Vec2(-187.f, -390.f));
    child.Wait(0.6f);
    Hud().ShowTimerPanel();
    // A pop-up started again by the second call would still be under way after six frames, at
    // another scale than 1.
    child.WaitFrames(6);
    EXPECT_EQ(TransformOf("Timer").LocalScale().x, 1.f);
    Hud().HideTimerPanel();
  }
}

TEST_F(Display, PunchesInQuickSuccessionLeaveAGaugeAtItsOwnSize) {
  Hud().ShowMoneyBagsGatheringPanel(0, 10);
  for (int bags = 1; bags <= 6; ++bags) {
    child.Wait(0.15f);
    Hud().UpdateMoneyBagsGatheringPanel(bags, 10);
  }
  child.Wait(1.f);
  EXPECT_EQ(Part<Text>("BagCounter/Count").GetText(), "6 / 10");
  EXPECT_NEAR(TransformOf("BagCounter").LocalScale().x, 1.f, 1e-4f);
}

TEST_F(Display, AnIdleHintKeepsApartFromTheGaugesOnEveryScreen) {
  // The buffered mission is taken up when the city loads again.
  BufferMissionType(MissionType::Taxi);
  SceneManager::Load("Game");
  ASSERT_TRUE(child.WaitAtMost(20.f, [] { return MissionsController::instance->isMissionSelected; }));
  CarController::OnShowSwipeTutorial();
  ExpectApartAndInView({"Stage", "CoinsPanel", "Pause", "Speedometer"});
}

TEST_F(Display, TheNeedleOfTheCarInUseFollowsTheSpeed) {
  // DeltaAngle brings the angle between -180 and 180, so a needle at 242 degrees reads as -118 and
  // the comparisons below hold.
  const auto degrees = [] { return DeltaAngle(0.f, TransformOf("Speedometer/Needle").LocalEulerAngles().z); };
  EXPECT_NEAR(degrees(), 118.f, 0.1f);
  Hud().UpdateSpeedometer(CarController::CarType::Police);
  Hold(0.f, 1.f, 1.6f);
  // More than three pictures would mean that the dial of the car before was left in place.
  EXPECT_EQ(Player::Find("Speedometer")->GetAllInChildren<Image>().size(), 3u) << "a face, a needle and a cap";
  EXPECT_LT(degrees(), -100.f);
  StopCar(child);
  child.Wait(0.3f);
  EXPECT_NEAR(degrees(), 118.f, 0.1f);
}

TEST_F(Display, TheLowWaterWarningBlinksFifteenTimesOrUntilTheGaugeGoes) {
  Hud().ShowWaterGatheringPanel();
  const Ref<GameObject> warning = TransformOf("WaterGauge").Find("OutOfWater")->gameObject;
  const auto countBlinks = [&](float seconds) {
    int blinks = 0;
    bool wasOn = true;
    child.WaitAtMost(seconds, [&] {
      // Exchange hands back the old state and stores the new one, so this adds one for each change
      // from off to on. As wasOn starts true, a warning that is already showing is not counted,
      // which is why the caller adds 1.
      blinks += !std::exchange(wasOn, warning->ActiveSelf()) && wasOn;
      return false;
    });
    return blinks;
  };
  Hud().ShowLowWaterLevelWarning();
  EXPECT_EQ(1 + countBlinks(12.f), 15);
  EXPECT_FALSE(warning->ActiveSelf());

  Hud().ShowLowWaterLevelWarning();
  Hud().HideWaterGatheringPanel();
  EXPECT_EQ(countBlinks(2.f), 0);
  EXPECT_FALSE(warning->ActiveSelf());
}

TEST_F(Display, PickedItemsFlyIntoTheirGaugesAndBackToTheirPools) {
  int landed = 0;
  Hud().GeneratePickedByCarMoneyBag([&landed] { ++landed; });
  Hud().GeneratePickedByCarWaterDrop();
  const Ref<GameObject> bag = InUse(PoolNames::kMoneyBagUI).at(0);
  const Ref<GameObject> drop = InUse(PoolNames::kWaterDropUI).at(0);
  EXPECT_LT(Distance(Vec2(bag->transform.Position()), *Player::PlaceOf(Car().gameObject)), 75.f);
  // Still in flight at 0.9 s and down by 1.7 s; the callback must come with the landing, not with
  // the start.
  child.Wait(0.9f);
  EXPECT_EQ(landed, 0);
  child.Wait(0.8f);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(bag->ActiveSelf() || drop->ActiveSelf());
  EXPECT_LT(Distance(bag->transform.Position(), Hud().pickedBagsTarget()->transform.Position()), 0.1f);
  EXPECT_LT(Distance(drop->transform.Position(), Hud().waterDropImage()->transform.Position()), 0.1f);
}

TEST_F(Display, ACoinInFlightReachesTheCounterWhileTheGameStandsStill) {
  const Text& counter = Part<Text>("CoinsPanel/Amount");
  const std::string before = counter.GetText();
  Coins().AddCoinForOvertake(Car().transform);
  // Stops the game's time; the flight has to go on regardless.
  Time::SetScale(0.f);
  child.Wait(0.5f);
  EXPECT_EQ(counter.GetText(), before);
  child.Wait(1.f);
  EXPECT_EQ(counter.GetText(), std::to_string(Coins().Coins()));
  EXPECT_NE(counter.GetText(), before);
  Time::SetScale(1.f);
}

TEST_F(Display, FloatingWordsRiseAHundredUnitsAfterTheLastShowing) {
  FloatingText& words = *FindComponent<FloatingText>(Include::Inactive);
  words.SetPosition({600.f, 300.f, 0.f});
  words.Show("One", 500.f, 9.f);
  child.Wait(0.5f);
  words.Show("Two", 500.f, 9.f);
  child.Wait(1.1f);
  EXPECT_FALSE(words.gameObject.ActiveSelf());
  // Half a second of the first showing lifts the words by 50, and the second adds its full 100
  // from there: 300 + 50 + 100.
  EXPECT_NEAR(words.transform.Position().y, 450.f, 5.f);
  EXPECT_NEAR(words.gameObject.Get<Text>()->GetColor().a, 0.5f, 0.03f);
}

TEST_F(Display, AFadeCallsBackWhenItBeginsAtItsDarkestAndWhenItHasCleared) {
  std::vector<int> opacities;
  // The opacity in tenths, so 10 is fully dark. It needs the fader to be there still when the last
  // call comes.
  const Action<> note = [&opacities] { opacities.push_back(RoundToInt(Part<Image>("Fader").GetColor().a * 10.f)); };
  Hud().FadeTransition(2.f, note, note, note);
  child.Wait(2.2f);
  EXPECT_THAT(opacities, ElementsAre(0, 10, 0));
  EXPECT_FALSE(Player::Find("Fader"));
}

TEST_F(Display, ResultsAreReportedPaidAndCountedUntilTheGameQuits) {
  using BufferedData::SuccessfulMissionsCount;
  // Static, so the listener can write to it without a capture.
  static std::vector<std::string> reports;
  Lumo::AnalyticsManager::OnLogEvent.Add([](std::string_view event, const Lumo::AnalyticsFields& fields) {
    if (event == "MissionState") reports.push_back(fields.empty() ? "" : Lumo::ToText(fields.front().value));
  });
  child.Wait(5.f);
  int count = 0;
  for (const MissionType mission : {MissionType::Police, MissionType::FireFight}) {
    Hud().ShowMissionCompletePanel(mission);
    CloseResult(child);
    // Compares with the count before it goes up: the first success stores 0 and pays 100, the
    // second stores 1 and makes it 200. The default of -1 tells a stored 0 from nothing stored.
    EXPECT_EQ(Platform::Preferences::GetInt(SuccessfulMissionsCount, -1), count++);
    EXPECT_EQ(Coins().Coins(), 100 * count);
  }
  for (const MissionType mission : {MissionType::Police, MissionType::HighwayPrepare}) {
    Hud().EnableFailedMissionWindow(mission);
    EXPECT_FALSE(TouchController::Active() || Player::Find("MissionBoard"));
    child.Wait(1.f);
    child.TapAt(Player::At(0.05f, 0.5f));
    child.WaitUntil("a tap beside the window has closed it", [] { return !IsFailedWindowOpen(); });
    ExpectNextOffer(child);
  }
  EXPECT_THAT(reports, ElementsAre("PoliceMissionComplete", "FirerescueMissionComplete", "PoliceMissionFailed", ""));
  child.Finish();
  // Read from storage again, so the 0 is what quitting left there and not a value kept in memory.
  Platform::Preferences::Reload();
  EXPECT_EQ(Platform::Preferences::GetInt(SuccessfulMissionsCount, -1), 0);
}

TEST_F(Display, ACountOfSuccessesStoredAtItsMostStaysThere) {
  using BufferedData::SuccessfulMissionsCount;
  child.Wait(5.f);
  Platform::Preferences::SetInt(SuccessfulMissionsCount, std::numeric_limits<int>::max());
  Hud().ShowMissionCompletePanel(MissionType::Taxi);
  CloseResult(child);
  // One more would overflow an int; the count stays put while the coins are still paid.
  EXPECT_EQ(Platform::Preferences::GetInt(SuccessfulMissionsCount), std::numeric_limits<int>::max());
  EXPECT_EQ(Coins().Coins(), 100);
}

TEST_F(Display, TheFailedWindowTellsOfTheMissionItWasOpenedForAfterThatMissionIsOver) {
  // Closing the window asks for an advert.
  child.WaitUntil("the application has settled", Lumo::AdsManager::Current);
  MissionsController& missions = *MissionsController::instance;
  for (const MissionType failed : {MissionType::Taxi, MissionType::Police, MissionType::FireFight}) {
    const std::string story = fmt::format("MissionFailed/Panel/Stories/{}", Lumo::Utils::NameOf(failed));
    SCOPED_TRACE(story);
    missions.mission = failed;
    Hud().EnableFailedMissionWindow(failed);
    // As a chase does that the criminals have won.
    missions.mission = MissionType::None;
    child.Wait(1.f);
    ASSERT_TRUE(Player::Find(story + "/Title/Text"));
    EXPECT_EQ(Part<Text>(story + "/Title/Text").GetText(), "Try again!");
    EXPECT_EQ(Player::Find(story)->GetAllInChildren<SkeletonAnimation>().size(), 2u);
    CloseResult(child);
  }
}

TEST_F(Display, TwoFingersOnAButtonThatDarkensTheScreenAskForOneChange) {
  struct Case {
    std::function<void()> open;
    std::string_view button;
    std::string_view scene;
  };
  // The way to the main menu comes last, since the others need the city's Hud.
  const std::vector<Case> cases = {{[] { Hud().PauseButton(); }, "Resume", "Game"},
                                   {[] { Hud().ShowMissionCompletePanel(MissionType::Taxi); }, "Close", "Game"},
                                   {[] { Hud().EnableFailedMissionWindow(MissionType::Police); }, "Confirm", "Game"},
                                   {[] { Hud().PauseButton(); }, "Menu", "MainMenu"}};
  // The adverts' layer must have started, or leaving the result would be an error of its own.
  child.Wait(5.f);
  for (const auto& [open, button, scene] : cases) {
    SCOPED_TRACE(button);
    open();
    child.WaitUntil("the button can be tapped", [&] { return Player::CanTap(button); });
    child.Wait(1.f);
    const Vec2 place = *Player::PlaceOf(*Player::Find(button));
    child.Press(place, 0);
    child.Press(place, 1);
    child.WaitFrames(1);
    child.Release(0);
    child.Release(1);
    // Gives the change a frame to begin, or the wait below could find nothing loading and end at
    // once.
    child.WaitFrames(1);
    child.WaitUntil("the screen has cleared", [] { return !Lumo::SceneLoader::IsLoadingLevel(); });
    EXPECT_EQ(SceneManager::Active().Name(), scene);
    EXPECT_FALSE(IsResultOpen() || Player::Find("PauseMenu") || Lumo::PauseManager::IsPaused());
  }
}

TEST_F(Display, ReloadingSilencesTheOldScene) {
  Game::AudioHandler::StartFireCarSiren();
  child.Tap("Pause");
  // Still playing under the pause, so the silence at the end is the reload's doing.
  ASSERT_TRUE(Lumo::Audio::AudioControllerBase::IsSoundPlaying("siren"));
  child.Tap("Reload");
  child.Wait(1.f);
  EXPECT_FALSE(Lumo::Audio::AudioControllerBase::IsSoundPlaying("siren"));
}

}  // namespace
