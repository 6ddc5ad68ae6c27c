/*
 * Plays the cues of the sound board and looks up the dispatchers' phrases once for every shipped
 * language, to prove that the clips they ask for exist. The fixture switches the language first
 * and waits until it has taken effect, because voice clips are looked up for the current language.
 * The sound board test makes no checks of its own on the clips: a missing one is logged as an
 * error, and the fixture turns that into a failure. The phrase test asks the localization manager
 * for each sound by name and so needs nothing to be played. A cue or speech added to the game is
 * covered here after it is added to the lists below.
 */
#include "content/game/missions/phrases.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_manager.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "tests/playing/city_fixture.h"
#include "tests/support/shipped_languages.h"

namespace {

using Board = Game::AudioHandler;
using Languages::Language;

/// A clip that is asked for and not found is an error line, which fails the test.
class ShippedClips : public CityTest, public testing::WithParamInterface<Language> {
 protected:
  /// Enough for a cue that draws its clip at random to come to each of them.
  static constexpr int kDraws = 40;

  void SetUp() override {
    Languages::SetLanguage(GetParam());
    // The manager may report the new language some time after the call, so the tests wait for it;
    // a clip asked for earlier could still come from the language before.
    ASSERT_TRUE(child.WaitAtMost(5.f, [] { return Lumo::LocalizationManager::GetLanguage() == GetParam(); }));
  }

  static void Exhaust(const std::function<void()>& cue) {
    // Drawing 40 times makes a missed clip unlikely but not impossible. With five clips drawn
    // evenly, the chance that a given one never comes is 0.8 to the power of 40, about 1 in 7,500.
    for (int draw = 0; draw < kDraws; ++draw) {
      // Clears what is playing before every draw. Some cues do not start again while their sound
      // still plays, and would then look up no further clip.
      Lumo::AudioController::Release(false);
      cue();
    }
  }
};

TEST_P(ShippedClips, TheSoundBoardFindsEveryClip) {
  // Holds the cues that can be called without arguments. Those that take a side, a mission, a
  // district or a voice are wrapped in lambdas further down.
  const std::function<void()> cues[] = {Board::PlayBackgroundMusic,
                                        Board::PlayMissionMusic,
                                        Board::PlayHighwayMusic,
                                        Board::PlayPolicePatrollingMusic,
                                        Board::PlayCityAmbient,
                                        Board::PlayHighwayAmbient,
                                        Board::OnCarStarting,
                                        Board::PlayCarStartEngineSound,
                                        Board::PlayLongCarStartEngineSound,
                                        Board::PlayCarGasSound,
                                        Board::PlayCarTurnSound,
                                        Board::PlayBreakSound,
                                        Board::PlayCarBreakSound,
                                        Board::PlayBeepSound,
                                        Board::PlayCrashSound,
                                        Board::PlayPassingCarSound,
                                        Board::PlayCarChangingSound,
                                        Board::PlayCoinSound,
                                        Board::PlayCoinSound2,
                                        Board::PlayCoinsSpendSound,
                                        Board::PlayMissionCompleteSound,
                                        Board::PlayWellDoneBuzzer,
                                        Board::OnNewMissionAvailable,
                                        Board::OnMonsterLaunched,
                                        Board::PlayMonsterCookieSound,
                                        Board::PlayMonsterRobotSound,
                                        Board::PlayMonsterGodzillaSound,
                                        Board::PlayOpenDoorSound,
                                        Board::PlayCloseDoorSound,
                                        Board::PlayFailedOpenDoorSound,
                                        Board::PlayPoliceSiren,
                                        Board::PlayPoliceSirenLoop,
                                        Board::PlayMoneyBagPicked,
                                        Board::PlayMoneyBagUI,
                                        Board::PlayPutMoneyBagSound,
                                        Board::PlayShootSound,
                                        Board::PlayAlarmSound,
                                        Board::PlayBankAlarmSound,
                                        Board::PlayPandaLaughtSound,
                                        Board::PlayRhinoCrySound,
                                        Board::PlayCameraSound,
                                        Board::PlayBarelPicked,
                                        Board::StartFireCarSiren,
                                        Board::StartFireSound,
                                        Board::StartHoseSound,
                                        Board::PlayFireCarSideMovingSound,
                                        Board::PlayFireRescueLadderMovingSound,
                                        Board::PlayPersonDescentsLadderSound,
                                        Board::PlayHappyEmotion,
                                        Board::PlayFearEmotion,
                                        Board::PlayTutorialTouchTip,
                                        Board::PlayTutorialAxcelTip,
                                        Board::PlayTutorialCoinsCollectTip,
                                        Board::PlayUFOAppearSound,
                                        Board::PlayUFOStealSound,
                                        Board::PlayUFOMovingSound,
                                        Board::PlayUFOLightSound};
  for (const auto& cue : cues) Exhaust(cue);
  // Kept out of the list because crying goes on until it is stopped; a single stop has to end all
  // forty starts, or cries would run on into the cues that follow.
  Exhaust(Board::StartScreaming);
  Board::StopScreaming();
  // The tip has a left and a right version, so both sides are drawn for.
  for (const TurnDirection side : {TurnDirection::Left, TurnDirection::Right}) {
    Exhaust([side] { Board::PlayTutorialTurnTip(side); });
  }
  for (const MissionType mission : {MissionType::Taxi, MissionType::Police, MissionType::FireFight}) {
    Exhaust([mission] { Board::PlayMissionVoiceHelper(mission); });
  }
  // Passengers speak with a male or a female voice, and each voice has its own clips, so
  // everything below runs once for both.
  for (const bool isMale : {false, true}) {
    Exhaust([isMale] { Board::PlayTaxiCustomerFinalPhrase(isMale); });
    std::vector districts(kDistricts.begin(), kDistricts.end());
    // None is not among the city's districts, yet a passenger can be asked to speak with it, so
    // that case is added to the copy.
    districts.push_back(CityDistricts::None);
    for (const CityDistricts district : districts) {
      // No time passes between the forty draws, so they cover the greetings; the name of the
      // district gets its turn in the wait after the last draw.
      Exhaust([=] { Board::PlayTaxiDestinationPhrase(district, isMale); });
      // The district is named once the greeting is over.
      child.Wait(6.f);
    }
  }
}

TEST_P(ShippedClips, TheDispatchersFindEveryPhrase) {
  using Phrases = DispatcherPhrases;
  // A local copy of the lines, so that drawing from it below changes nothing for other tests.
  Phrases phrases = Content::DispatcherLines();
  const auto expectShipped = [](const Phrases::Speech& speech) {
    for (const OperatorsPhrase& phrase : speech.Phrases) {
      // A failed expectation does not end the test, so one run lists all the missing phrases of a
      // language, by name.
      EXPECT_TRUE(Lumo::LocalizationManager::GetSound(phrase.PhraseName)) << phrase.PhraseName;
    }
  };
  // Pointers to the members let one loop go through speeches that are separate fields. They must
  // all have the same type, or the braced list does not compile; the failure phrases differ and
  // are handled after the loop.
  for (const auto speech :
       {&Phrases::taxiStartBriefing, &Phrases::taxiHurryingSpeeches, &Phrases::taxiWrongTurnPhrases,
        &Phrases::policeStartBriefing1, &Phrases::policeStartBriefing2, &Phrases::policeFoundRobberSpeech,
        &Phrases::policeHurryingSpeeches, &Phrases::policeMoneyGatheringBriefing, &Phrases::policeMissionFailedSpeech,
        &Phrases::firerescueStartBriefing, &Phrases::firerescueHurryingSpeeches, &Phrases::navigationActivationSpeech,
        &Phrases::firerescueWrongTurnPhrases, &Phrases::firePersonsRescueFromBriefing,
        &Phrases::fireExtinguishingBriefing, &Phrases::firerescueMissionWinSpeech}) {
    // Picks the field that the pointer names out of the local copy.
    expectShipped(phrases.*speech);
  }
  auto& failures = phrases.firerescueFailedMissionPhrases;
  // This collection gives its speeches out through Get, so as many are drawn as it holds.
  for (int drawn = 0; drawn < failures.Count(); ++drawn) expectShipped(*failures.Get());
}

// Makes a separate run of both tests for each language, named after it, so that a failure tells
// which language lacks the clip.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedClips, testing::ValuesIn(ShippedLanguages()), LanguageName);

}  // namespace
