/*
 * These steps carry a police mission from its opening cut-scene through patrol and chase to the
 * finale. The cut-scene functions take the running director from PlayingCutScene, keep hold of it,
 * and treat the scene as over once its object is inactive. The driving functions follow the arrow
 * until a mission state, a cut-scene or the failed window stops them.
 */
#include "tools/playtest/skills/police.h"

#include "engine/animation/sequencer.h"
#include "game/driving/car/car_controller.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/missions/police/police_cutscene_controller.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"

namespace {

constexpr float kLongestChaseSeconds = 300.f;

bool IsCutScenePlaying() { return static_cast<bool>(PlayingCutScene()); }

Ref<Director> WaitForCutScene(Player& child) {
  child.Release();
  child.WaitUntil("a cut-scene plays", IsCutScenePlaying);
  return PlayingCutScene();
}

}  // namespace

bool IsMissionAt(MissionsController::State state) { return MissionsController::CurrentState() == state; }

Ref<Director> PlayingCutScene() {
  // The search for the controller is repeated only while this reference is empty.
  static Ref<PoliceCutsceneController> controller;
  if (!controller) controller = FindComponent<PoliceCutsceneController>();
  const Ref<Director> director = controller ? controller->CurrentDirector() : nullptr;
  return director && director->IsPlaying() ? director : nullptr;
}

void WatchCutScene(Player& child) {
  // The director is kept, because PlayingCutScene answers null as soon as it stops playing, while
  // its name, length and object are still needed below.
  const Ref<Director> scene = WaitForCutScene(child);
  // Shares of the length: a scene of 10 seconds is pictured at 1.2, 5.8 and 9.2 seconds.
  for (const auto& [share, moment] : {std::pair(0.12f, "beginning"), {0.58f, "middle"}, {0.92f, "end"}}) {
    const float time = share * scene->Duration();
    child.WaitUntil("the cut-scene has moved on", [scene, time] { return scene->CurrentTime() >= time; });
    child.Shot(fmt::format("{}-{}", scene->gameObject.Name(), moment));
  }
  child.WaitUntil(
      "the cut-scene is over", [scene] { return !scene->gameObject.ActiveSelf(); }, scene->Duration());
}

void SkipCutScene(Player& child) {
  const Ref<Director> scene = WaitForCutScene(child);
  child.Tap("Skip");
  child.WaitUntil(
      "the cut-scene is skipped", [scene] { return !scene->gameObject.ActiveSelf(); }, 1.f);
}

void PatrolUntilRammed(Player& child) {
  FollowArrowUntil(child, "the criminals ram the car",
                   [] { return IsMissionAt(MissionsController::State::PoliceCatchACriminalChasing); });
}

void ChaseUntil(Player& child, std::string_view what, const Player::Condition& condition) {
  // `condition` is captured by reference, which holds because the call returns before the caller's
  // object goes. If it comes true together with the failed window, the chase counts as lost.
  FollowArrowUntil(child, what, [&condition] { return IsFailedWindowOpen() || condition(); },
                   {.timeoutSeconds = kLongestChaseSeconds});
  if (!IsFailedWindowOpen()) return;
  const CriminalsAutopilot& criminals = *CriminalsAutopilot::instance;
  const CarController& car = *CarController::instance;
  // Either car may be on no road at all, so the reference is tested before its coordinates are
  // read.
  const auto place = [](bool isOnHighway, const Ref<Road>& road) {
    if (isOnHighway) return std::string("the highway");
    return road ? road->coordinates.ToString() : std::string("no street");
  };
  child.Fail(fmt::format("the criminals got away {:.0f} units ahead, on {}, of the car that followed the arrow, on {}",
                         Distance(criminals.transform.Position(), car.transform.Position()),
                         place(criminals.driveMode == CriminalsAutopilot::DriveMode::Highway, criminals.CurrentRoad()),
                         place(car.CurrentDriveMode() == CarController::DriveMode::Highway, car.currentRoad)));
}

void SolveCrime(Player& child) {
  // The first scene must be gone before the chase starts, or IsCutScenePlaying would take it for
  // the finale.
  SkipCutScene(child);
  // Patrol and chase are driven in one go here, so both share the limit of 300 seconds.
  ChaseUntil(child, "the finale begins", IsCutScenePlaying);
  SkipCutScene(child);
  child.WaitUntil("the mission is celebrated", IsCompletePanelOpen);
}
