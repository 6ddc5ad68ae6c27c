/*
 * Checks which sounds play together on the sound board and which replace, hold back or stop one
 * another. The tests give cues, let frames or seconds pass, and then ask the audio controller what
 * is playing, by clip or by group.
 */
#include "game/driving/sound/audio_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "tests/playing/city_fixture.h"

namespace {

using Board = Game::AudioHandler;
using Lumo::AudioController;
using Lumo::StreamGroup;

class SoundBoard : public CityTest {
 protected:
  // The base fixture is complete before this body runs, so it silences what the scene has already
  // started and the counts begin at zero.
  SoundBoard() { AudioController::Release(false); }
  static std::size_t Playing(StreamGroup group) { return AudioController::GetGroup(group).GetAllPlaying().size(); }
};

TEST_F(SoundBoard, RepeatedCuesDoNotPileUp) {
  for (const auto cue :
       {Board::PlayCoinSound, Board::PlayCoinSound2, Board::PlayCoinsSpendSound, Board::OnNewMissionAvailable}) {
    AudioController::Release(StreamGroup::FX);
    cue();
    // Puts the second cue in a later frame, while the first sound is still playing.
    child.WaitFrames(3);
    cue();
    EXPECT_EQ(Playing(StreamGroup::FX), 1u);
  }
  Board::PlayMissionVoiceHelper(MissionType::Taxi);
  Board::PlayMissionVoiceHelper(MissionType::Taxi);
  Board::PlayTutorialTurnTip(TurnDirection::Left);
  // Three voice cues in a row, from two different sources, leave one voice.
  EXPECT_EQ(Playing(StreamGroup::VOICE), 1u);
}

TEST_F(SoundBoard, APassengerNamesTheDistrictAfterGreeting) {
  for (const auto& [isMale, district, phrase] :
       {std::tuple{true, CityDistricts::Beach, "kmv-11"}, {false, CityDistricts::Farm, "kfv-10"}}) {
    Board::PlayTaxiDestinationPhrase(district, isMale);
    const auto isNamed = [clip = phrase] { return AudioController::IsSoundPlaying(clip, StreamGroup::VOICE); };
    // The name must not start together with the greeting; it has to follow within six seconds.
    EXPECT_FALSE(isNamed());
    EXPECT_TRUE(child.WaitAtMost(6.f, isNamed)) << phrase;
  }
}

TEST_F(SoundBoard, CryingStopsHoweverOftenItWasStarted) {
  Board::StartScreaming();
  Board::StartScreaming();
  child.Wait(8.f);
  // One stop has to answer for both starts.
  Board::StopScreaming();
  // Leaves time for a further cry that was already due to give itself away.
  child.Wait(5.f);
  for (const char* cry : {"crying0", "crying1", "crying2"}) EXPECT_FALSE(AudioController::IsSoundPlaying(cry));
}

TEST_F(SoundBoard, EachStopEndsOnlyItsOwnLoop) {
  const auto plays = [](const char* clip) { return AudioController::IsSoundPlaying(clip); };
  Board::PlayPoliceSiren();
  Board::PlayPoliceSirenLoop();
  Board::StartHoseSound();
  Board::PlayHighwayAmbient();
  // Stops the looping siren while the long one, started just before it, plays on.
  Board::StopPoliceSiren();
  Board::StopHoseSound();
  EXPECT_TRUE(plays("police_siren_long"));
  EXPECT_FALSE(plays("police_siren_loop"));
  EXPECT_FALSE(plays("water_from_hose"));

  Board::PlayCityAmbient();
  EXPECT_FALSE(plays("car_pass"));
  EXPECT_TRUE(AudioController::IsSoundPlaying("street_ambient", StreamGroup::AMBIENT));
  Board::PlayCityAmbient();
  // Asking again for the ambience that is already playing adds no second copy.
  EXPECT_EQ(Playing(StreamGroup::AMBIENT), 1u);
}

}  // namespace
