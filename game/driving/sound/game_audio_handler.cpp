/*
 * Turns game events into calls on AudioController, choosing the clip, the stream group and the
 * volume. One-shot sounds go through Effect and Say, which return the seconds left to play; the
 * taxi phrases, the crying and the camera clicks use that number to time what follows. The coin
 * sounds and the highway tune are kept as handles at file level, beside the lists of alternating
 * clips. Awake has to run before the timed sounds, because their routines and the delayed call
 * hang on `instance`.
 */
#include "game/driving/sound/game_audio_handler.h"

#include "engine/tween/tween.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/utility/bags.h"
#include "game/shell/progress/constants.h"
#include "platform/preferences.h"

using Lumo::AudioController;
using Lumo::StreamGroup;
using Lumo::Audio::PlayingSound;

namespace Game {

namespace {

/// The clips that take turns, so that none is heard twice in a row.
struct Variations {
  RandomList<std::string> personRescueSounds{{"fire_person_rescued1", "fire_person_rescued2", "fire_person_rescued3"}};
  RandomList<std::string> fearEmotions{{"ep-pb-16", "ep-pb-17", "ep-pb-18"}};
  RandomList<std::string> happyEmotions{{"ep-pb-27", "ep-pb-28", "ep-pb-29"}};
};

// Shared by the static methods and not tied to one handler's life. Awake replaces it, which starts
// fresh passes and forgets the last clip drawn.
Variations variations;
const std::vector<std::string> turningSounds{"turn_sound 1", "turn_sound 2", "turn_sound 3"};
PlayingSound highwayMusicAudio;
PlayingSound coinSound1;
PlayingSound coinSound2;
PlayingSound coinsSpendSound;

// Sets the volume of the whole group, not of one tune. The preference is read anew at each call,
// so a changed value takes hold the next time this runs.
void ApplyMusicVolume() {
  AudioController::SetStreamsVolume(StreamGroup::MUSIC, Platform::Preferences::GetFloat(Constants::TempMusicVolume));
}

PlayingSound PlayTune(std::string_view clip) { return AudioController::PlaySound(clip, StreamGroup::MUSIC, 1.f, true); }

void PlayUnlessPlaying(std::string_view clip, StreamGroup group) {
  Lumo::AudioHandlerExtensions::Group(AudioController::Play(clip), group).AllowDuplicate(false).Start();
}

// Rewinding keeps the one sound and its handle, so quick repeats do not overlap; a sound that is
// not playing is started afresh.
void PlayOrRewind(PlayingSound& sound, std::string_view clip) {
  sound = sound.IsPlaying() ? sound.Time(0.f) : AudioController::PlaySound(clip);
}

// A male passenger and number "11" give "kmv-11", a female one "kfv-11".
std::string PassengerPhrase(bool isMale, std::string_view number) {
  return fmt::format("k{}v-{}", isMale ? 'm' : 'f', number);
}

}  // namespace

void AudioHandler::Awake() {
  variations = {};
  instance = this;
}

void AudioHandler::Start() { ApplyMusicVolume(); }

// Read straight after the start, the time left is the length of the clip.
float AudioHandler::Effect(std::string_view clip, float volume) {
  return AudioController::PlaySound(clip, StreamGroup::FX, volume).TimeLeft();
}

float AudioHandler::Say(std::string_view clip) {
  return AudioController::PlaySound(clip, StreamGroup::VOICE).TimeLeft();
}

void AudioHandler::Loop(std::string_view clip, float volume) {
  AudioController::PlaySound(clip, StreamGroup::FX, volume, true);
}

void AudioHandler::Stop(std::string_view clip) { AudioController::StopSound(clip); }

void AudioHandler::PlayBackgroundMusic() {
  // The group is cleared first, so that the new loop does not sound on top of an earlier tune.
  AudioController::Release(StreamGroup::MUSIC);
  ApplyMusicVolume();
  PlayTune("Loop 11 song");
}

void AudioHandler::PlayMissionMusic() {
  PlayTune("Loop 22 song");
  ApplyMusicVolume();
}

void AudioHandler::PlayHighwayMusic() {
  highwayMusicAudio = PlayTune("Vozazu 4");
  ApplyMusicVolume();
}

void AudioHandler::PlayPolicePatrollingMusic() { PlayTune("police patrolling music"); }

void AudioHandler::SetMusicPitch(float pitchValue) {
  // Until the highway tune has been started there is no sound to change, and the call does
  // nothing.
  if (highwayMusicAudio) highwayMusicAudio.Pitch(pitchValue);
}

void AudioHandler::PlayCityAmbient() {
  AudioController::Release(StreamGroup::AMBIENT);
  AudioController::PlaySound("street_ambient", StreamGroup::AMBIENT, 0.5f, true);
}

void AudioHandler::PlayHighwayAmbient() { AudioController::PlaySound("car_pass", StreamGroup::AMBIENT, 0.7f, true); }

void AudioHandler::PlayDeffaultSounds() {
  PlayBackgroundMusic();
  PlayCityAmbient();
}

void AudioHandler::PlayCarTurnSound() { Effect(CoreExtensions::GetRandomItem(turningSounds)); }

void AudioHandler::PlayCoinSound() {
  // The old sound is stopped before its handle is overwritten, since nothing here could reach it
  // afterwards.
  if (coinSound1.IsPlaying()) coinSound1.Stop();
  coinSound1 = AudioController::PlaySound("coin_sound", StreamGroup::FX, 0.7f);
}

void AudioHandler::PlayCoinSound2() { PlayOrRewind(coinSound2, "coin2"); }

void AudioHandler::PlayCoinsSpendSound() { PlayOrRewind(coinsSpendSound, "coins_spend"); }

void AudioHandler::PlayMissionCompleteSound() { Effect(CoreExtensions::Prob50() ? "tadam4" : "tadam6", 0.7f); }

void AudioHandler::OnNewMissionAvailable() { PlayUnlessPlaying("mission_avaliable", StreamGroup::FX); }

void AudioHandler::PlayTaxiDestinationPhrase(CityDistricts destinationDistrict, bool voiseMale) {
  const float greetingSeconds = Say(PassengerPhrase(voiseMale, Number(1, 4)));
  // The second phrase waits as long as the greeting lasts: after a greeting of 1.5 seconds the
  // district is named 1.5 seconds into the call. The lambda copies its arguments because it runs
  // after this method has returned.
  Tweens::DelayedCall(greetingSeconds, [=] {
    Say(PassengerPhrase(voiseMale, GetDistrictPhraseString(destinationDistrict)));
  }).SetTarget(instance);
}

void AudioHandler::PlayTaxiCustomerFinalPhrase(bool voiseMale) { Say(PassengerPhrase(voiseMale, Number(19, 22))); }

std::string AudioHandler::GetDistrictPhraseString(CityDistricts district) {
  switch (district) {
    case CityDistricts::Beach: return "11";
    case CityDistricts::Building: return "8";
    case CityDistricts::BusinessCenter: return "15";
    // Where a district has two phrases, one is drawn per call, so repeated calls can differ: here
    // "12" or "13".
    case CityDistricts::Cottages: return Number(12, 13);
    case CityDistricts::Farm: return "10";
    case CityDistricts::Industrial: return "7";
    case CityDistricts::OldTown: return "14";
    case CityDistricts::Park: return "16";
    case CityDistricts::Port: return Number(5, 6);
    default: return Number(17, 18);
  }
}

void AudioHandler::PlayCameraSoundForSeconds(float time) { instance->StartRoutine(TakePhotos(time)); }

// Adds up the planned pauses, not measured time, and clicks while their sum is below `seconds`.
// With pauses of 0.4 and 1 second asked for, clicks come at 0, 0.4 and 0.8; zero seconds gives
// none.
Routine AudioHandler::TakePhotos(float seconds) {
  for (float timer = 0.f; timer < seconds;) {
    const float length = Effect("photo_sound");
    // The next click may start up to 0.6 seconds before this one ends, or 0.1 after. The floor of
    // one frame keeps `timer` growing, so the loop ends: a 0.4 second clip with a draw of 0.6
    // gives -0.2, which becomes one frame.
    const float pause = std::max(length - Random::Range(-0.1f, 0.6f), Time::kFrameSeconds);
    timer += pause;
    co_await Seconds(pause);
  }
}

void AudioHandler::PlayPersonDescentsLadderSound() {
  Effect("person_descents_ladder");
  Effect(variations.personRescueSounds.Get());
}

void AudioHandler::StartScreaming() {
  // `_crying` holds a single handle. Without this stop a second call would leave two routines
  // crying, and StopScreaming could reach just the newer one.
  StopScreaming();
  instance->_crying = instance->StartRoutine(Cry());
}

// Has no end of its own and runs until its handle is stopped.
Routine AudioHandler::Cry() {
  while (true) {
    const float length = Effect("crying" + Number(0, 2), 0.25f);
    co_await Seconds(length);
  }
}

void AudioHandler::PlayHappyEmotion() { Say(variations.happyEmotions.Get()); }

void AudioHandler::PlayFearEmotion() { Say(variations.fearEmotions.Get()); }

void AudioHandler::PlayTutorialTurnTip(TurnDirection turnOfSpeech) {
  if (AudioController::GetGroup(StreamGroup::VOICE).IsSoundPlayingAny()) return;
  // Every direction other than Left gets "pb-34".
  Say(turnOfSpeech == TurnDirection::Left ? "pb-35" : "pb-34");
}

void AudioHandler::PlayMissionVoiceHelper(MissionType typeOfMission) {
  switch (typeOfMission) {
    case MissionType::Taxi: return PlayUnlessPlaying("pb-37", StreamGroup::VOICE);
    case MissionType::FireFight: return PlayUnlessPlaying("pb-38", StreamGroup::VOICE);
    case MissionType::Police: return PlayUnlessPlaying("pb-39", StreamGroup::VOICE);
    default: return;
  }
}

}  // namespace Game
