/*
 * Plays the main menu: the quality chosen at the start, the volume and other settings, the talking
 * and walking figures, the developer's resets and the way into the hidden menu. Tests that depend
 * on stored values or on the device write them first and create the player afterwards, since the
 * game reads them on its way to the menu. The others share a fixture that is already at the menu
 * when the test body begins.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/driving/sound/audio_controller.h"
#include "game/shell/menu/menu_figures.h"
#include "game/shell/progress/game_settings.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "tools/playtest/skills/missions.h"

namespace {

using Lumo::AudioController;
using Platform::Preferences::GetInt;

// An empty stored value means that the preference is not written at all, which differs from a
// stored 0.
struct QualityCase {
  int megabytes;
  std::optional<int> stored;
  int level;
};

class FirstQuality : public testing::TestWithParam<QualityCase> {};

TEST_P(FirstQuality, IsTheStoredOneOrFollowsTheMemory) {
  Platform::Device().memoryMegabytes = GetParam().megabytes;
  if (GetParam().stored) Platform::Preferences::SetInt("GraphicsQuality", *GetParam().stored);
  Player child({});
  ArriveAt(child, "MainMenu");
  EXPECT_EQ(Quality::Level(), GetParam().level);
  // The default of -1 is no expected level, so a key that was not written cannot pass for level 0.
  EXPECT_EQ(GetInt("GraphicsQuality", -1), GetParam().level);
}

// 4096 and 4097 lie on both sides of a limit and give levels 1 and 2. The last case has more
// memory still, yet keeps its stored 0. The megabytes serve as test names, so they must differ
// from case to case.
INSTANTIATE_TEST_SUITE_P(MainMenu, FirstQuality,
                         testing::Values(QualityCase{2048, {}, 0}, QualityCase{4096, {}, 1}, QualityCase{4097, {}, 2},
                                         QualityCase{8192, 0, 0}),
                         [](const auto& test) { return std::to_string(test.param.megabytes); });

// The store function is a plain pointer, so the lambdas given for it cannot capture anything.
struct StoredVolumeCase {
  const char* name;
  void (*store)();
};

class SilentStoredVolume : public testing::TestWithParam<StoredVolumeCase> {};

TEST_P(SilentStoredVolume, IsShownAsNothing) {
  GetParam().store();
  Player child({});
  ArriveAt(child, "MainMenu");
  child.Tap("Settings");
  child.Wait(0.5f);
  EXPECT_EQ(Player::Find("VolumeRow/Value")->Get<Text>()->GetText(), "0%");
}

// One case stores a float below zero, the other a whole number under the same key; both have to be
// read without trouble and shown as 0%.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, SilentStoredVolume,
    testing::Values(StoredVolumeCase{"BelowSilence",
                                     [] { Platform::Preferences::SetFloat("lumogroupvolumeFX", -5.f); }},
                    StoredVolumeCase{"WholeZero", [] { Platform::Preferences::SetInt("lumogroupvolumeFX", 0); }}),
    [](const auto& test) { return std::string(test.param.name); });

class MainMenu : public testing::Test {
 protected:
  MainMenu() { ArriveAt(child, "MainMenu"); }

  void OpenSettings() {
    child.Tap("Settings");
    child.Wait(0.5f);
  }

  static Vec2 PlaceOf(const char* name) { return Player::PlaceOf(*Player::Find(name)).value(); }
  static std::string TextOf(const char* name) { return Player::Find(name)->Get<Text>()->GetText(); }

  Player child{{}};
};

TEST_F(MainMenu, EachPhraseIsSaidOnceByItsOwnSpeakerBeforeAnyIsRepeated) {
  using enum MenuSpeakerPerson::MenuPersonType;
  // Gives the first speaker whose mouth is moving on animator layer 1, or an empty reference when
  // all are silent.
  const auto talker = []() -> Ref<MenuSpeakerPerson> {
    for (const auto speaker : FindComponents<MenuSpeakerPerson>()) {
      if (speaker->gameObject.Get<Animator>()->CurrentState(1).IsName("talk_only_mouth")) return speaker;
    }
    return {};
  };
  std::map<std::string, MenuSpeakerPerson::MenuPersonType> heard;
  // Four turns for four phrases: if one were repeated, another would be missing from the map and
  // the comparison would fail.
  for (int turn = 0; turn < 4; ++turn) {
    child.WaitUntil("somebody talks", [&] { return bool(talker()); });
    for (const char* key : {"pb-41", "pb-42", "pb-43", "pb-44"}) {
      if (AudioController::IsSoundPlaying(key, Lumo::StreamGroup::VOICE)) heard[key] = talker()->PersonType;
    }
    // Without this wait the next turn would find the same speaker still talking and count one
    // phrase twice.
    child.WaitUntil("the mouth rests", [&] { return !talker(); });
  }
  // The outer parentheses keep the preprocessor from splitting the braced list at its commas.
  EXPECT_EQ(heard,
            (decltype(heard){{"pb-41", TaxiDriver}, {"pb-42", Policeman}, {"pb-43", TaxiDriver}, {"pb-44", Fireman}}));
}

TEST_F(MainMenu, WalkersCrossThePictureAndComeBackFacingTheWayTheyGo) {
  for (const auto walker : FindComponents<MenuCharacter>()) {
    int turns = 0;
    float lastHeading = 0.f;
    // 22 looks, 6 seconds apart, follow each walker for a little over two minutes, long enough for
    // at least two turns.
    for (int look = 0; look < 22; ++look) {
      child.Wait(6.f);
      const float before = walker->transform.Position().x;
      // A figure can be turned by its transform or mirrored by its skeleton's scale. The product
      // takes in both, so two flips cancel out.
      const float facing = Sign(walker->transform.Right().x * walker->animationController->skeleton.scaleX);
      child.WaitFrames(1);
      const float step = walker->transform.Position().x - before;
      // Also holds for a figure that stands still, whose step is 0.
      EXPECT_GE(step * facing, 0.f);
      // The exchange stores the new heading and returns the one before. The start value 0 matches
      // neither direction, so the first look is not a turn; headings 1, 1, -1, 1 count as two.
      turns += std::exchange(lastHeading, facing) == -facing;
    }
    EXPECT_GE(turns, 2);
  }
}

TEST_F(MainMenu, TheVolumeChangesWhenTheFingerIsLiftedAndMutesAtZero) {
  OpenSettings();
  child.Press(PlaceOf("Volume"));
  child.WaitFrames(2);
  EXPECT_EQ(TextOf("VolumeRow/Value"), "50%");
  // While the finger is down the label already shows 50%, but the volume itself keeps its old
  // value of 1 until the release.
  EXPECT_EQ(GameSettings::GetSoundsVol(), 1.f);
  child.Release();
  child.WaitFrames(2);
  EXPECT_NEAR(GameSettings::GetSoundsVol(), 0.5f, 0.01f);
  EXPECT_NEAR(GameSettings::GetMusicVol(), 0.5f, 0.01f);

  // Drags from the slider to the icon of its row, which brings the value down to zero and switches
  // the sounds off.
  child.Swipe(PlaceOf("Volume"), PlaceOf("VolumeRow/Icon"));
  child.WaitFrames(2);
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
}

TEST_F(MainMenu, TheOtherSettingsApplyAtATapAndTheirWordsFollowTheLanguage) {
  OpenSettings();
  child.Swipe(PlaceOf("Quality"), PlaceOf("Quality") - Vec2(120.f, 0.f));
  for (const char* control : {"Music", "Vibration", "Russian"}) child.Tap(control);
  child.Wait(0.5f);
  EXPECT_EQ(GetInt("GraphicsQuality", -1), Quality::kLow);
  EXPECT_TRUE(AudioController::GetGroup(Lumo::StreamGroup::MUSIC).IsMuted());
  // Muting the music must leave the sounds on, as the two have separate switches.
  EXPECT_TRUE(GameSettings::IsSoundsEnabled());
  EXPECT_FALSE(GameSettings::IsVibroEnabled());
  EXPECT_EQ(TextOf("QualityRow/Label"), "Качество");
  EXPECT_EQ(TextOf("QualityRow/Value"), "Низ.");
}

// Does not use the fixture, because that creates its player before the test body could set the
// development flag and the stored progress.
TEST(MainMenuOfADeveloper, TestModeRevealsTheResets) {
  Platform::Device().development = true;
  GameSettings::SetCoinsAmount(50);
  GameSettings::SetTutorialComplete(true);
  Player child({});
  ArriveAt(child, "MainMenu");
  EXPECT_FALSE(Player::Find("ResetCoins"));
  // The order counts: the reset buttons are not there until test mode has been tapped.
  for (const char* control : {"TestMode", "ResetCoins", "ResetTutorial"}) child.Tap(control);
  EXPECT_EQ(GameSettings::GetCoinsAmount(), 0);
  EXPECT_TRUE(GameSettings::AreAllMissionsCompleted());
  EXPECT_EQ(Player::Find("Developer/State")->Get<Text>()->GetText(), "Is tutorial complete: False");
}

TEST_F(MainMenu, TheTestersWayInIsInTheSettingsAndTheBackKeyLeadsOut) {
  // Where a small child's hand comes down again and again.
  for (int tap = 0; tap < 6; ++tap) child.TapAt(Player::At(0.02f, 0.97f));
  child.Wait(0.5f);
  EXPECT_EQ(SceneManager::Active().Name(), "MainMenu");
  OpenSettings();
  // It is drawn as nothing; the tester knows where it lies.
  EXPECT_FALSE(Player::IsDrawn(*Player::Find("HiddenMenuTrigger")));
  // The same six taps that did nothing in the corner of the menu open the hidden menu here, within
  // a second.
  for (int tap = 0; tap < 6; ++tap) child.TapAt(PlaceOf("HiddenMenuTrigger"));
  child.WaitForScene("HiddenMenu", 1.f);
  child.Back();
  ArriveAt(child, "MainMenu");
  EXPECT_TRUE(Player::CanTap("Play"));
}

}  // namespace
