/*
 * Takes the fire rescue through gathering water, driving to the house and putting out the fire.
 * OnWaterBarrelPicked leads to the second stage when enough barrels are in, and
 * OnHouseWithFireReached to the third. Both check state first, so a report that belongs to another
 * stage changes nothing. The dispatcher's urging depends on the same state: it starts when a
 * briefing ends, and its condition names the stage it was made for.
 */
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/dispatcher/operator.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/hud/ui_manager.h"
#include "game/world/people/characters_controller.h"
#include "game/world/pick_ups/spawn_controller.h"

namespace {

/// When the dispatcher urges the driver on, in seconds.
struct Urging {
  float shortestGap;
  float longestGap;
  float delay;
};
constexpr Urging kWhileGathering{15.f, 20.f, 5.f};
constexpr Urging kOnTheWay{10.f, 15.f, 10.f};
/// Nearer to the house than this, nobody needs urging.
constexpr float kNearlyThere = 100.f;

/// For the end of a briefing.
Action<> UrgeWhile(Ref<Operator> dispatcher, DispatcherPhrases* phrases, Urging pace, std::function<bool()> condition) {
  // Runs when the briefing ends, after this function has returned, so everything is captured by
  // value. The phrases are a plain pointer into what the controller owns, so the controller must
  // outlive the action.
  return [=] {
    dispatcher->PlayRandomSpeechInLoop(condition, phrases->firerescueHurryingSpeeches, pace.shortestGap,
                                       pace.longestGap, pace.delay);
  };
}

}  // namespace

void MissionsController::ListenToFireRescue() {
  FireMissionController& rescue = *_setup.fireMissionController;
  rescue.OnAllAnimalsSaved.Add({this, [this] { Say(_phrases->fireExtinguishingBriefing); }});
  rescue.OnMissionSuccessful.Add({this, [this] { Say(_phrases->firerescueMissionWinSpeech); }});
  // Get is called inside the listener, so the phrase is fetched when the mission fails, not once
  // when the listening starts.
  rescue.OnMissionFailed.Add({this, [this] { Say(*_phrases->firerescueFailedMissionPhrases.Get()); }});
}

void MissionsController::StartFireFightMission() {
  mission = MissionType::FireFight;
  _setup.uiManager->HideMissionsIndicatorsPanel();
  // Sets the state before the briefing, because the action at the briefing's end tests it.
  StartWaterGathering();
  Game::AudioHandler::StartFireCarSiren();
  Brief(OperatorSkin::FireRescue, _phrases->firerescueStartBriefing,
        UrgeWhile(_setup.dispatcher, _phrases.get(), kWhileGathering, [self = Ref(*this)] {
          // With 15 barrels needed, the condition holds up to 13 gathered and fails at 14, when
          // one is left.
          return self->state == State::FireFightGatheringWater &&
                 self->currentGatheredWaterBarrels < self->_setup.neededWaterBarrelsAmount - 1;
        }));
}

void MissionsController::StartWaterGathering() {
  state = State::FireFightGatheringWater;
  currentGatheredWaterBarrels = 0;
  _setup.uiManager->ShowWaterGatheringPanel();
  _setup.spawnController->GenerateWaterBarrels();
}

void MissionsController::OnWaterBarrelPicked() {
  if (state != State::FireFightGatheringWater) return;
  ++currentGatheredWaterBarrels;
  // Both counts become floats before the division, or the panel would get 0 until the last barrel:
  // 3 of 15 gives 0.2.
  _setup.uiManager->UpdateWaterGatheringPanel(static_cast<float>(currentGatheredWaterBarrels) /
                                              static_cast<float>(_setup.neededWaterBarrelsAmount));
  Game::AudioHandler::PlayBarelPicked();
  if (currentGatheredWaterBarrels < _setup.neededWaterBarrelsAmount) return;
  _setup.spawnController->RemoveAllWaterBarrels();
  StartMoveToFire();
}

void MissionsController::StartMoveToFire() {
  state = State::FireFightMovingToFire;
  _setup.fireMissionController->InitHouseWithFire();
  const Ref<HouseWithFire> house = _setup.fireMissionController->CurrentHouseWithFire();
  if (!house) {
    // The rescue has reported the faulty scene; the mission must still come to an end.
    Game::AudioHandler::StopFireCarSiren();
    _setup.uiManager->HideWaterGatheringPanel();
    return OnFireMissionFinished(false);
  }

  _setup.fireFightDestinationPointer->transform.SetPosition(house->houseRoad->transform.Position());
  _setup.fireFightDestinationPointer->SetActive(true);
  _setup.navigationController->SetNewDestinationPoint(house->houseRoad->coordinates);
  Say(_phrases->navigationActivationSpeech,
      UrgeWhile(_setup.dispatcher, _phrases.get(), kOnTheWay, [self = Ref(*this), house] {
        return self->state == State::FireFightMovingToFire &&
               Distance(house->transform.Position(), self->_setup.carController->transform.Position()) > kNearlyThere;
      }));
}

void MissionsController::OnHouseWithFireReached() {
  if (state != State::FireFightMovingToFire) return;
  // Makes the condition for urging on the way fail, and a second report of this arrival return at
  // the check above.
  state = State::FireFightFireExtinguishing;
  _setup.fireFightDestinationPointer->SetActive(false);
  // OnFireMissionFinished does not turn touch on again; FinishMission does.
  TouchController::SetActive(false);
  _setup.charactersController->DisableCharacters();
  _setup.uiManager->HideCoinsPanel();
  _setup.uiManager->HideSpeedometer();
  _setup.fireMissionController->StartFireExtinguishing();
  Say(_phrases->firePersonsRescueFromBriefing);
}

// Leaves mission and state as they are. FinishMission clears them, which after a success follows
// when the complete panel is closed.
void MissionsController::OnFireMissionFinished(bool isFinishedSuccessful) {
  UIManager& display = *_setup.uiManager;
  _setup.charactersController->EnableCharacters();
  if (!isFinishedSuccessful) return display.EnableFailedMissionWindow(MissionType::FireFight);

  display.ShowSpeedometer();
  display.ShowCoinsPanel();
  _setup.coinsManager->GenerateCoinsInFrontOfCar();
  display.ShowMissionCompletePanel(MissionType::FireFight);
  MarkCompleted(MissionType::FireFight);
}
