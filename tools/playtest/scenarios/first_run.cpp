/*
 * Plays a first visit, in which the driving lesson has to be passed step by step before a mission
 * can be chosen, and then a second visit that must not bring the lesson again. The helpers poll
 * TutorialController's state while they steer, and each part of the lesson begins in the state
 * where the one before it ended, so their order is fixed. The second run has no preparation and
 * builds on the progress that the first one saved.
 */
#include "game/driving/car/car_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/tutorial/tutorial_controller.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/screens.h"

namespace {

// Answers a condition that holds its own copy of the step. It can be handed to a wait, or called
// on the spot with a second pair of brackets.
Player::Condition StepIs(TutorialState step) {
  return [step] { return TutorialController::instance->CurrentState() == step; };
}

// Steers from inside the condition, so the finger is renewed at every poll for as long as the wait
// lasts. It stays down afterwards; a caller who wants it up must release it.
void HoldUntil(Player& child, std::string_view what, const Player::Condition& condition, float speed) {
  child.WaitUntil(what, [&] {
    Steer(child, 0.f, speed);
    return condition();
  });
}

void LearnToTouchAndAccelerate(Player& child) {
  child.Wait(6.f);
  child.Expect(StepIs(TutorialState::WaitForTouch)() && Player::Find("Stage/Pad"), "the lesson waits for a touch");
  child.Expect(!Player::Find("MissionBoard"), "no mission is offered during the lesson");
  child.Shot("touch");
  HoldUntil(child, "touching is learned", StepIs(TutorialState::AxcelerationLearn), 0.f);

  // The finger from the step above is still down without asking for speed. Four seconds of that
  // must leave the lesson where it is.
  child.Wait(4.f);
  child.Expect(StepIs(TutorialState::AxcelerationLearn)(), "holding still does not pass for speeding up");
  child.Release();
  child.WaitUntil("letting go leads back", StepIs(TutorialState::WaitForTouch), 1.f);
  HoldUntil(child, "the lesson goes on", StepIs(TutorialState::AxcelerationLearn), 1.f);
  child.Wait(1.5f);
  child.Shot("faster");
  HoldUntil(child, "speeding up is learned", StepIs(TutorialState::TurningLearn), 1.f);
}

void LearnToTurn(Player& child) {
  bool hasSeenGhost = false;
  const auto followFinger = [&] {
    const Ref<GameObject> ghost = Player::Find("TurnHelperCar");
    const float distance =
        ghost ? Distance(ghost->transform.Position(), CarController::instance->transform.Position()) : 0.f;
    // The exchange stands last in the chain, so the flag is set only when a ghost is at the right
    // distance, and only the first such frame takes the picture.
    if (ghost && distance > 14.f && distance < 24.f && !std::exchange(hasSeenGhost, true)) child.Shot("turn");
    Steer(child, TutorialController::instance->LastTurnDirection() == TurnDirection::Right ? 1.f : -1.f, 0.f);
  };
  // Gives up after 3600 frames, a minute at 60 frames a second. Running out is no failure by
  // itself; the check of the state after the loop reports it.
  for (int frame = 0; frame < 60 * 60 && StepIs(TutorialState::TurningLearn)(); ++frame) {
    followFinger();
    child.WaitFrames(1);
  }
  child.Expect(StepIs(TutorialState::CoinsCollect)(), "following the finger makes the turns");
  child.Expect(hasSeenGhost, "a ghost car marked a turn");
}

void LearnToCollect(Player& child) {
  const int before = CoinsManager::instance->Coins();
  DriveOnUntil(child, "a coin is counted", [before] { return CoinsManager::instance->Coins() > before; });
  child.Shot("coins");
  DriveOnUntil(child, "the lesson is celebrated", IsCompletePanelOpen);
  child.Wait(2.f);
  LookInEveryShape(child, "celebration", {.main = {"MissionComplete/Panel/Close"}, .whole = {"MissionComplete/Panel"}});
  const int collected = CoinsManager::instance->Coins();
  CloseResult(child);
  // A bound and not an equality, because single coins may still come in from the traffic. With 12
  // collected, 15 passes and 112 fails.
  child.Expect(CoinsManager::instance->Coins() < collected + 100, "the lesson pays no reward");
}

void FirstRun(Player& child) {
  EnterGame(child);
  child.Expect(child.CountLogged(":: Tutorial") == 1, "the game announces the lesson as its mission");
  LearnToTouchAndAccelerate(child);
  LearnToTurn(child);
  LearnToCollect(child);

  ExpectNextOffer(child);
  child.Wait(2.5f);
  child.Expect(Player::Find("BoardHint")->transform.ChildCount() == 1, "the finger points at the board");
  // Has to be asked before the tap on the board, since that tap ends the lesson.
  child.Expect(!GameSettings::IsTutorialComplete(), "the lesson lasts until a mission is chosen");
  LookInEveryShape(child, "board", {.main = {"PolicePanel", "TaxiPanel", "FireFightPanel"}});
  child.Tap("FireFightPanel");
  child.Wait(1.f);
  child.Expect(!Player::Find("Tutorial"), "the first tap on the board ends the lesson");
  LookInEveryShape(child, "start-panel", {.main = {"StartMission"}, .whole = {"StartPanel/Panel"}});
  // Closing the panel shows that the lesson is over even though the first choice was not played;
  // the taxi mission is then chosen afresh.
  child.Tap("StartPanel/Panel/Close");

  StartMission(child, MissionType::Taxi);
  child.Expect(MissionsController::CurrentMission() == MissionType::Taxi, "the chosen mission has begun");
  child.Wait(2.f);
  child.Expect(!Player::Find("Tutorial") && !Player::Find("MissionBoard"), "the mission has the screen to itself");
  LookInEveryShape(child, "mission");
}

void SecondRun(Player& child) {
  EnterGame(child);
  ExpectNextOffer(child);
  // Asked only after the offer has come, when a lesson would already have been logged.
  child.Expect(child.CountLogged("StartTutorial") == 0, "the lesson is not given again");
}

const Scenario firstRun("first-run", {{.play = FirstRun}, {.play = SecondRun}});

}  // namespace
