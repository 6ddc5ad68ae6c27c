#include "tools/playtest/skills/police.h"

#include "engine/animation/sequencer.h"
#include "game/driving/car/car_controller.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/shell/progress/game_settings.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

using Content::Tuning;
using State = MissionsController::State;
using Viewer = void (*)(Player& child);

constexpr char kChosenCar[] = "PoliceCar4";
constexpr int kReward = 100;
constexpr float kLongestEscapeSeconds = 400.f;

auto Only(bool Tuning::*crime) {
  return [crime](Player::Setup& setup) {
    SkipTutorial(setup);
    setup.tuning.hasWaterAttacks = setup.tuning.hasCarThefts = setup.tuning.hasBankRobberies = false;
    setup.tuning.*crime = true;
  };
}

bool IsOnHighway() { return CarController::instance->CurrentDriveMode() == CarController::DriveMode::Highway; }
bool IsFinalePlaying() { return static_cast<bool>(PlayingCutScene()); }
int BagCount() { return MissionsController::instance->currentlyGatheredMoneyBags; }

void ExpectScene(Player& child, std::string_view name) {
  child.WaitUntil(
      fmt::format("{} plays", name),
      [name] { return PlayingCutScene() && PlayingCutScene()->gameObject.Name() == name; }, 1.f);
}

void BeginChase(Player& child, std::string_view startScene, Viewer view) {
  EnterGame(child);
  child.Wait(6.f);
  ChooseMission(child, MissionType::Police);
  ChooseCar(child, kChosenCar);
  LeaveGarage(child);
  ExpectScene(child, startScene);
  view(child);
  PatrolUntilRammed(child);
  child.Shot("rammed");
}

void DriveOnInCity(Player& child) {
  DriveOnUntil(child, "the car is in the city", std::not_fn(IsOnHighway));
  DriveTo(child, {9, 29});
  ExpectNextOffer(child);
}

void EnjoyFinale(Player& child, std::string_view finale, Viewer view) {
  ExpectScene(child, finale);
  child.WaitFrames(2);
  child.Expect(static_cast<bool>(Player::Find(fmt::format("PlayersCar/Body/{}", kChosenCar))),
               "the finale shows the chosen car");
  view(child);
  child.WaitUntil("the mission is celebrated", IsCompletePanelOpen);
  child.Expect(GameSettings::IsMissionOfTypeCompleted(MissionType::Police), "the mission is marked completed");
  const int coins = GameSettings::GetCoinsAmount();
  CloseResult(child);
  child.WaitUntil(
      "the reward is paid", [coins] { return GameSettings::GetCoinsAmount() >= coins + kReward; }, 10.f);
  DriveOnInCity(child);
}

void GatherDuringChase(Player& child) {
  BeginChase(child, "StealMoney", WatchCutScene);
  // The arrow may end at a stop that the criminals have passed, so the child keeps an eye on them instead.
  const auto isUnderCriminals = [](const Road& road) {
    return &road == CriminalsAutopilot::instance->CurrentRoad().Get();
  };
  DriveTowardUntil(child, isUnderCriminals, "three bags are gathered", [] { return BagCount() >= 3; });
  child.Shot("bags");
  DriveTowardUntil(child, isUnderCriminals, "all bags are gathered", IsFinalePlaying);
  child.Expect(child.CountLogged("Criminals escaped") == 0, "the chase lasted to the last bag");
  EnjoyFinale(child, "CashReturn", WatchCutScene);
}

void GatherAfterEscape(Player& child) {
  BeginChase(child, "StealMoney", SkipCutScene);
  child.WaitUntil(
      "the criminals have escaped", [] { return IsMissionAt(State::PoliceGatheringMoneyBags); }, kLongestEscapeSeconds);
  for (int count = BagCount(); count < 10; count = BagCount()) {
    ChaseUntil(child, "the arrow has led to a bag", [count] { return BagCount() > count; });
  }
  child.WaitUntil("the finale begins", IsFinalePlaying, 5.f);
  EnjoyFinale(child, "CashReturn", SkipCutScene);
}

const Scenario kMoney("police-money", {{Only(&Tuning::hasBankRobberies), GatherDuringChase},
                                       {Only(&Tuning::hasBankRobberies), GatherAfterEscape}});

}  // namespace
