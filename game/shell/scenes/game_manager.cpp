/*
 * Lets the first manager claim the shared instance, then logs the scene's start, starts the
 * sounds, refreshes the coins and branches on the tutorial flag.
 */
#include "game/shell/scenes/game_manager.h"

#include "framework/services/analytics/analytics_manager.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/game_events.h"
#include "game/shell/tutorial/tutorial_controller.h"

void GameManager::Awake() {
  if (!instance) {
    instance = this;
    return;
  }
  // A duplicate leaves `instance` with the first manager and disables only itself, not its game
  // object.
  Log::Info("Disable: {}", gameObject.Name());
  SetEnabled(false);
}

void GameManager::Start() {
  Lumo::AnalyticsManager::Log(GameEvents::GameState, "GameSceneLoaded");
  Game::AudioHandler::PlayDeffaultSounds();
  CoinsManager::instance->UpdateCoinsOnPanel();
  if (GameSettings::IsTutorialComplete()) {
    MissionsController::instance->StartMissionController(true);
    UIManager::instance->ShowMissionsIndicatorsPanel(true);
  } else {
    // The mission path leaves the speedometer alone; only the lesson hides it.
    UIManager::instance->HideMissionsIndicatorsPanel();
    UIManager::instance->HideSpeedometer();
    TutorialController::instance->StartTutorial();
  }
}
