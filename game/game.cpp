/*
 * Hands the engine what has to happen around the first scene, with the contact rules and the
 * settings before it and the tween set-up after it, and then makes the two scene offers known.
 */
#include "game/game.h"

#include "engine/application.h"
#include "game/driving/utility/tags.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/rate_me_offer.h"
#include "game/shell/scenes/sleepless_scene_offer.h"
#include "game/shell/scenes/tween_init.h"

void Game::InstallHooks() {
  using enum Application::HookPhase;
  Application::AddHook(BeforeFirstScene, &Layers::ApplyContactRules);
  Application::AddHook(BeforeFirstScene, &GameSettings::UpdateSettings);
  Application::AddHook(AfterFirstScene, &Lumo::TweenInit::InitDefault);
  Lumo::InitializeSceneOfferAttribute::Mark<Lumo::SleeplessSceneOffer>();
  RateMePlugin::RataMeBaseOffer::Register<RateMePlugin::RateMeOffer>();
}
