#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/driving/roads/city_districts.h"
#include "game/shell/progress/mission.h"
#include "game/shell/tutorial/turn_direction.h"

namespace Game {

/// The sound board: one operation for each thing in the game that makes a sound.
class AudioHandler final : public Component {
 public:
  static inline Ref<AudioHandler> instance;

  // Music and ambience.
  static void PlayBackgroundMusic();
  static void PlayMissionMusic();
  static void PlayHighwayMusic();
  static void PlayPolicePatrollingMusic();
  /// Of the highway's tune.
  static void SetMusicPitch(float pitchValue);
  static void PlayCityAmbient();
  static void PlayHighwayAmbient();
  static void StopHighwayAmbient() { Stop("car_pass"); }
  static void PlayDeffaultSounds();

  // Cars.
  static void OnCarStarting() { Effect("car_engine_turn_on"); }
  static void PlayCarStartEngineSound() { Effect("car_turnon_and_go"); }
  static void PlayLongCarStartEngineSound() { Effect("car_long_turnon_and_go"); }
  static void PlayCarGasSound() { Effect("engine_boost3"); }
  static void PlayCarTurnSound();
  static void PlayBreakSound() { Effect("brake"); }
  static void PlayCarBreakSound() { Effect("car_brake"); }
  static void PlayBeepSound() { Effect("car_signal" + Number(0, 2)); }
  static void PlayCrashSound() { Effect("car_crash"); }
  static void PlayPassingCarSound() { Effect("car_pass"); }
  static void PlayCarChangingSound() { Effect("CarChangingSound"); }

  // Coins and rewards. The coin sounds start over rather than pile up.
  static void PlayCoinSound();
  static void PlayCoinSound2();
  static void PlayCoinsSpendSound();
  static void PlayMissionCompleteSound();
  static void PlayWellDoneBuzzer() { Effect("WellDoneSound"); }
  static void OnNewMissionAvailable();

  // The highway's set pieces. The saucer's answer with their length in seconds.
  static float PlayUFOAppearSound() { return Effect("ufo_appearing"); }
  static float PlayUFOStealSound() { return Effect("alien_steals_sound"); }
  static float PlayUFOMovingSound() { return Effect("alien_moving_sound"); }
  static float PlayUFOLightSound() { return Effect("ufo_ambient"); }
  static void OnMonsterLaunched() { Effect("cookie_attack"); }
  static void PlayMonsterCookieSound() { Effect("cookie" + Number(1, 2)); }
  static void PlayMonsterRobotSound() { Effect("robot"); }
  static void PlayMonsterGodzillaSound() { Effect("dinosour"); }

  // The taxi.
  static void PlayOpenDoorSound() { Effect("door_opening"); }
  static void PlayCloseDoorSound() { Effect("closed_door"); }
  static void PlayFailedOpenDoorSound() { Effect("car failed open door"); }
  /// A greeting, and after it where the passenger wants to go.
  static void PlayTaxiDestinationPhrase(CityDistricts destinationDistrict, bool voiseMale);
  static void PlayTaxiCustomerFinalPhrase(bool voiseMale);
  /// The number of the phrase that names the district.
  static std::string GetDistrictPhraseString(CityDistricts district);

  // The police.
  /// `StopPoliceSiren` does not stop this one.
  static void PlayPoliceSiren() { Loop("police_siren_long", 0.6f); }
  static void PlayPoliceSirenLoop() { Loop("police_siren_loop", 0.3f); }
  static void StopPoliceSiren() { Stop("police_siren_loop"); }
  static void PlayMoneyBagPicked() { Effect("moneybag_pikcup"); }
  static void PlayMoneyBagUI() { Effect("money_sound"); }
  static void PlayPutMoneyBagSound() { Effect("moneybag_putdown"); }
  static void PlayShootSound() { Effect("gun_shot"); }
  static void PlayAlarmSound() { Effect("alarm"); }
  static void PlayBankAlarmSound() { Effect("bank alarm"); }
  static void PlayPandaLaughtSound() { Effect("panda_happiness"); }
  static void PlayRhinoCrySound() { Effect("rhino_crying"); }
  static void PlayCameraSound() { Effect("photo_sound"); }
  static void PlayCameraSoundForSeconds(float time);

  // Fire rescue.
  static void PlayBarelPicked() { Effect("PickUpWaterBarrel"); }
  static void StartFireCarSiren() { Loop("siren", 0.2f); }
  static void StopFireCarSiren() { Stop("siren"); }
  static void StartFireSound() { Loop("fire_burning", 0.25f); }
  static void StopFireSound() { Stop("fire_burning"); }
  static void StartHoseSound() { Loop("water_from_hose", 0.25f); }
  static void StopHoseSound() { Stop("water_from_hose"); }
  static void PlayFireCarSideMovingSound() { Effect("firecar_side_moving", 0.8f); }
  static void PlayFireRescueLadderMovingSound() { Effect("fire_ladder_moving"); }
  static void PlayPersonDescentsLadderSound();
  /// One cry after another. Stopping lets the present one end.
  static void StartScreaming();
  static void StopScreaming() { instance->_crying.Stop(); }

  // Voices.
  static void PlayHappyEmotion();
  static void PlayFearEmotion();
  static void PlayTutorialTouchTip() { Say("pb-32"); }
  static void PlayTutorialAxcelTip() { Say("pb-33"); }
  /// Only when nobody is speaking.
  static void PlayTutorialTurnTip(TurnDirection turnOfSpeech);
  static void PlayTutorialCoinsCollectTip() { Say("pb-36"); }
  static void PlayMissionVoiceHelper(MissionType typeOfMission);

 private:
  void Awake() override;
  void Start() override;

  // The first two answer with the sound's length in seconds.
  static float Effect(std::string_view clip, float volume = 1.f);
  static float Say(std::string_view clip);
  static void Loop(std::string_view clip, float volume);
  static void Stop(std::string_view clip);
  /// Drawn at random, both ends included.
  static std::string Number(int first, int last) { return std::to_string(Random::Range(first, last + 1)); }

  static Routine Cry();
  static Routine TakePhotos(float seconds);

  RoutineHandle _crying;
};

}  // namespace Game
