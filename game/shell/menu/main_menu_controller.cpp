/*
 * Brings up the menu and keeps it moving. Awake hooks the play button and settles the graphics
 * quality; Start then sets the music, the figures' animations and an endless speaking routine
 * going, and hooks the developers' toggle. Start also fetches the sphere pool that Update draws
 * from. From there Update moves the clouds and answers two keys while the routine runs beside it,
 * and OnDestroy silences a phrase that is still sounding.
 */
#include "game/shell/menu/main_menu_controller.h"

#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/services/analytics/analytics_manager.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/scenery/repeatable_move.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/utility/bags.h"
#include "game/shell/menu/menu_figures.h"
#include "game/shell/menu/ui_settings_slider.h"
#include "game/shell/progress/constants.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/game_events.h"
#include "game/shell/scenes/scene_loader.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace {

using Speaker = MenuSpeakerPerson::MenuPersonType;

struct Phrase {
  bool operator==(const Phrase&) const = default;

  std::string_view key;
  Speaker speaker;
};

// A phrase's speaker has to match the PersonType of a figure in the setup, or the phrase is passed
// over in silence. The taxi driver has two of the four.
constexpr std::array<Phrase, 4> kPhrases{{{"pb-41", Speaker::TaxiDriver},
                                          {"pb-42", Speaker::Policeman},
                                          {"pb-43", Speaker::TaxiDriver},
                                          {"pb-44", Speaker::Fireman}}};

constexpr float kFirstPhraseSeconds = 1.f;
constexpr float kShortestSilenceSeconds = 5.f;
constexpr float kLongestSilenceSeconds = 12.f;

int QualityForThisDevice() {
  constexpr int kSmallMegabytes = 2048;
  constexpr int kMiddlingMegabytes = 4096;
  const int memory = Platform::Device().memoryMegabytes;
  // Both bounds are inclusive: 2048 megabytes still gives low, 2049 to 4096 middle, and 4097 high.
  return memory <= kSmallMegabytes ? Quality::kLow : memory <= kMiddlingMegabytes ? Quality::kMiddle : Quality::kHigh;
}

}  // namespace

void MainMenuController::Awake() {
  Lumo::AnalyticsManager::LogEvent(GameEvents::GameState, "MainMenuLoaded");
  _setup.playButton->OnClick.Add({this, &MainMenuController::StartGameHolder});
  // A stored choice wins over the device's memory. The slider stores what it is given, so the
  // memory decides only while nothing is stored yet.
  _setup.qualitySlider->SetSliderValue(
      Platform::Preferences::GetInt(Constants::GraphicsQuality, QualityForThisDevice()));
}

void MainMenuController::Start() {
  Log::Info("{}", Languages::NameOf(GameSettings::GetCurrentLang()));
  RefreshDeveloperText();
  _spheres = PoolManager::GetPoolByName(PoolNames::kSphere);
  StartRoutine(TakeTurnsSpeaking());
  Lumo::AudioController::PlayMusic("Loop 19 song", 1.f, true);
  StartAnimations();
  _setup.testModeToggle->OnValueChanged.Add({this, &MainMenuController::ActivateDevelopersUI});
  _setup.testModeToggle->SetIsOn(false);
}

void MainMenuController::Update() {
  for (const Ref<RepeatableMove> cloud : _setup.clouds) cloud->UpdatePosition();
  if (Input::KeyPressed(Platform::Key::M)) _spheres->GetPooledObject(true);
  if (Input::KeyPressed(Platform::Key::R)) Lumo::SceneLoader::SwitchToScene(Lumo::Scenes::MainMenu);
}

void MainMenuController::OnDestroy() {
  // The controller does not record which phrase is sounding, so it stops them all by key.
  for (const Phrase& phrase : kPhrases) Lumo::AudioController::StopSound(phrase.key);
}

void MainMenuController::StartAnimations() {
  // Each starts further into its clip, so that they do not move as one.
  float startPoint = 0.f;
  for (const Ref<MenuSpeakerPerson> speaker : _setup.speakers) {
    // Fills the animator and the clip names that the next call needs.
    speaker->InitSpeakerPerson();
    speaker->PlayRandomAnimation(startPoint);
    startPoint += Random::Range(0.2f, 0.5f);
    // With steps of 0.4 the starts run 0, 0.4, 0.8 and then 0 again, because 1.2 is past the
    // clip's end.
    if (startPoint >= 1.f) startPoint = 0.f;
  }
}

Routine MainMenuController::TakeTurnsSpeaking() {
  RandomList<Phrase> phrases(std::vector(kPhrases.begin(), kPhrases.end()));
  co_await Seconds(kFirstPhraseSeconds);
  while (true) {
    const Phrase phrase = phrases.Get();
    for (const Ref<MenuSpeakerPerson> speaker : _setup.speakers) {
      if (speaker->PersonType != phrase.speaker) continue;
      // Waits until the phrase has ended, so the silence below is counted from there: a phrase of
      // 3 seconds and a pause of 5 put 8 seconds between two starts.
      co_await speaker->Speak(phrase.key);
      break;
    }
    co_await Seconds(Random::Range(kShortestSilenceSeconds, kLongestSilenceSeconds));
  }
}

void MainMenuController::StartGameHolder() {
  Lumo::AnalyticsManager::LogEvent(GameEvents::GameState, "PlayButtonClicked");
}

void MainMenuController::ActivateDevelopersUI(bool on) {
  _setup.resetCoinsButton->SetActive(on);
  _setup.resetTutorialButton->SetActive(on);
}

void MainMenuController::ResetCoinsButton() { GameSettings::SetCoinsAmount(0); }

void MainMenuController::ResetTutorialButton() {
  GameSettings::SetTutorialComplete(false);
  for (const MissionType type : {MissionType::Police, MissionType::Taxi, MissionType::FireFight}) {
    GameSettings::SetMissionCompleted(type);
  }
  RefreshDeveloperText();
}

void MainMenuController::RefreshDeveloperText() {
  _setup.developerText->SetText(
      fmt::format("Is tutorial complete: {}", GameSettings::IsTutorialComplete() ? "True" : "False"));
}
