/*
 * Plays the opening and closing scenes of a police mission and restores what they change around
 * them. Both public routines pick a director by mission kind and wait for Play, which activates
 * the scene, polls it until it stops and deactivates it. The opening mutes the game's audio
 * groups, and the finale hides the characters instead. `_silencedGroups` records which groups this
 * class muted, so that RestoreSound brings back only those.
 */
#include "game/missions/police/police_cutscene_controller.h"

#include "engine/animation/sequencer.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/engagement/ads/ads_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "game/driving/scenery/daytime_controller.h"
#include "game/driving/sound/audio_controller.h"
#include "game/shell/scenes/game_events.h"
#include "game/world/people/characters_controller.h"

namespace {

using Kind = MissionsController::PoliceMissionType;

constexpr std::array kGroupsOfTheGame{Lumo::StreamGroup::FX, Lumo::StreamGroup::MUSIC, Lumo::StreamGroup::VOICE,
                                      Lumo::StreamGroup::AMBIENT};

/// The three scenes come in the order of the kinds.
Ref<Director> SceneOf(Kind kind, const std::array<Ref<Director>, 3>& scenes) {
  // A kind beyond the three gives an empty reference, which Play takes as nothing to show.
  const auto index = static_cast<std::size_t>(kind);
  return index < scenes.size() ? scenes[index] : Ref<Director>();
}

void MatchSky(Camera& camera) { camera.backgroundColor = DaytimeController::GetCurrentCameraColor(); }

}  // namespace

void PoliceCutsceneController::Awake() {
  for (const Ref<SkeletonAnimation> figure : _setup.blackCrowd) figure->skeleton.color = Colors::kBlack;
  // The pause menu can be opened in a scene, and what the player chooses there outlasts it.
  for (const Lumo::StreamGroup group : kGroupsOfTheGame) {
    // Once the player has set a group, it is no longer this class's to restore. Dropping it from
    // the list makes RestoreSound pass it by.
    const auto leaveToPlayer = [this, group](bool /*isMuted*/) { std::erase(_silencedGroups, group); };
    Lumo::AudioController::GetGroup(group).OnGroupMuted.Add({this, leaveToPlayer});
  }
}

void PoliceCutsceneController::Update() {
  struct DeveloperKeys {
    Kind kind;
    Key start;
    Key finale;
  };
  constexpr std::array<DeveloperKeys, 3> kKeys{{{Kind::MoneyGathering, Key::Alpha1, Key::Alpha4},
                                                {Kind::CriminalsCatch, Key::Alpha2, Key::Alpha5},
                                                {Kind::CarStealing, Key::Alpha3, Key::Alpha6}}};
  for (const auto& [kind, start, finale] : kKeys) {
    if (Input::KeyPressed(start)) StartRoutine(PlayStartCutScene(kind));
    // The finale starts without its usual delay.
    if (Input::KeyPressed(finale)) StartRoutine(PlayFinishCutScene(kind, 0.f));
  }
}

Routine PoliceCutsceneController::PlayStartCutScene(Kind policeMissionType) {
  Lumo::AdsManager::ResetLastInterstitialTime();
  MatchSky(*_setup.cutsceneCameraRef);
  const Ref<Director> scene = SceneOf(
      policeMissionType,
      {_setup.weaponAttackCutSceneDirector, _setup.carStealCutSceneDirector, _setup.stealMoneyCutSceneDirector});
  Silence();
  co_await Play(scene);
  // If the component is destroyed during the scene, OnDestroy restores the sound instead.
  RestoreSound();
}

Routine PoliceCutsceneController::PlayFinishCutScene(Kind policeMissionType, float cutSceneDelay) {
  Lumo::AdsManager::ResetLastInterstitialTime();
  co_await Seconds(cutSceneDelay);

  // The colour is read after the delay, so it fits the time of day at which the scene really
  // starts.
  MatchSky(*_setup.cutsceneCameraRef);
  // Only the two raids use this camera. The return of the cash does without it.
  if (policeMissionType != Kind::MoneyGathering) MatchSky(*_setup.raidCamera);
  const Ref<Director> scene = SceneOf(
      policeMissionType, {_setup.weaponedCarRaidCutScene, _setup.stolenCarRaidCutScene, _setup.cashReturnCutScene});
  CharactersController::instance->DisableCharacters();
  co_await Play(scene);
  CharactersController::instance->EnableCharacters();
}

Routine PoliceCutsceneController::Play(Ref<Director> director) {
  // Stored even when empty, so that SkipCutscene does not reach back to an earlier scene.
  _currentDirector = director;
  if (!director) co_return;
  Lumo::AnalyticsManager::LogEvent(GameEvents::CutsceneStarted, director->gameObject.Name() + "CutceneStarted");
  director->gameObject.SetActive(true);
  director->Play();
  while (director->IsPlaying()) co_await NextFrame();
  director->gameObject.SetActive(false);
}

void PoliceCutsceneController::SetRaidBlockerPosition(Ref<Transform> raidPosition) {
  _setup.raidBlocker->SetParent(raidPosition);
  _setup.raidBlocker->SetLocalPosition(kZero);
}

void PoliceCutsceneController::SkipCutscene() {
  // Stopping the director ends the wait in Play, which then deactivates the scene and lets its
  // caller clean up as after a full showing.
  if (_currentDirector) _currentDirector->Stop();
}

void PoliceCutsceneController::Silence() {
  for (const Lumo::StreamGroup group : kGroupsOfTheGame) {
    // A group that is already muted is not recorded, so it stays muted afterwards. This also keeps
    // a second scene from listing a group twice.
    if (Lumo::AudioController::GetGroup(group).IsMuted()) continue;
    Lumo::AudioController::MuteStreams(group, true, false);
    _silencedGroups.push_back(group);
  }
}

void PoliceCutsceneController::RestoreSound() {
  // The list is emptied before the loop, which runs over the old contents. A mute notice that
  // erases from the member cannot disturb it, and a second call finds nothing to do.
  for (const Lumo::StreamGroup group : std::exchange(_silencedGroups, {})) {
    Lumo::AudioController::MuteStreams(group, false, false);
  }
}
