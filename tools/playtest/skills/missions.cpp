/*
 * A mission is played here from the board through the garage to its result and back to the board.
 * The functions build on each other's end state: a leg of a ride ends with the car parked, a ride
 * with the complete panel open, and CloseResult with a clear screen. What they know of the game
 * they read from its live controllers and from the names of objects on the screen.
 */
#include "tools/playtest/skills/missions.h"

#include "engine/scene/scene.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "framework/engagement/ads/ads_manager.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/scenes/scene_loader.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"

namespace {

constexpr char kCompletePanel[] = "MissionComplete";
constexpr char kFailedWindow[] = "MissionFailed";

// "Taxi" becomes "TaxiPanel". AnswerScreen in playing_on.cpp builds the same name for itself, so
// the two must change together.
std::string BoardButton(MissionType type) { return fmt::format("{}Panel", Lumo::Utils::NameOf(type)); }

bool IsIn(std::string_view scene) { return SceneManager::Active().Name() == scene; }

// A fade that does not exist counts as clear, but a level that is still loading does not, even
// while no fade is active.
bool IsScreenClear() {
  const Ref<Lumo::ServiceFade> fade = Lumo::ServiceFade::Instance();
  return !Lumo::SceneLoader::IsLoadingLevel() && (!fade || !fade->gameObject.ActiveSelf());
}

bool IsParked() {
  return CarController::instance->state == CarController::State::Parking && !TouchController::Active();
}

/// Follows the arrow, and on the highway keeps to the side where the passengers' places are.
void DriveToNextStop(Player& child, std::string_view what) {
  const auto side = [] {
    return CarController::instance->CurrentDriveMode() == CarController::DriveMode::Highway ? 1.f : 0.f;
  };
  // The failed window has to end the drive too, or a ride lost on the way would go on without a
  // stop to reach. The check below then reports it as a lost ride.
  FollowArrowUntil(child, what, [] { return IsParked() || IsFailedWindowOpen(); }, {.side = side});
  child.Expect(!IsFailedWindowOpen(), "the taxi is in time");
}

}  // namespace

void StayInCity(Player::Setup& setup) {
  SkipTutorial(setup);
  setup.tuning.rideStartsInCity = setup.tuning.rideEndsInCity = 1.f;
}

void ArriveAt(Player& child, std::string_view scene) {
  const std::string what = fmt::format("{} is in full view", scene);
  // Either scene ends this first wait. The second one then insists on the wanted scene with no
  // fade over it, whether or not a dialog had to be closed.
  child.WaitUntil(what, [scene] { return IsIn(scene) || IsIn("RateMeScene"); });
  if (!IsIn(scene)) child.Tap("Close");
  child.WaitUntil(what, [scene] { return IsIn(scene) && IsScreenClear(); });
}

void ChooseMission(Player& child, MissionType type) {
  child.Release();
  child.Tap(BoardButton(type));
  child.Tap("StartMission");
  ArriveAt(child, "ShopGarage");
}

void StartMission(Player& child, MissionType type) {
  // From free driving the scene is already "Game", so the way through the menu is left out.
  if (!IsIn("Game")) EnterGame(child);
  // Leaving the game before the adverts' layer has started is an error.
  child.WaitUntil("the application has settled", Lumo::AdsManager::Current);
  ChooseMission(child, type);
  LeaveGarage(child);
  ArriveAt(child, "Game");
}

void PickUpPassenger(Player& child) {
  DriveToNextStop(child, "the taxi stops for the passenger");
  // IsParked needs the touch control to be inactive, so its return marks the end of the stop.
  child.WaitUntil("the passenger is aboard", TouchController::Active);
}

void DropOffPassenger(Player& child) {
  DriveToNextStop(child, "the taxi stops at the destination");
  child.WaitUntil("the ride is celebrated", IsCompletePanelOpen);
}

bool IsCompletePanelOpen() { return static_cast<bool>(Player::Find(kCompletePanel)); }
bool IsFailedWindowOpen() { return static_cast<bool>(Player::Find(kFailedWindow)); }

void CloseResult(Player& child) {
  child.Release();
  // A result must be open by now: whatever is not the complete panel is answered with "Confirm".
  child.Tap(IsCompletePanelOpen() ? "Close" : "Confirm");
  child.WaitUntil("the result has gone", [] { return !IsResultOpen() && IsScreenClear(); });
  child.Expect(MissionsController::CurrentMission() == MissionType::None, "the mission is over");
}

void ExpectNextOffer(Player& child) {
  child.Release();
  // One button is not enough: all three must take a tap at the same moment.
  child.WaitUntil("the board offers the next mission", [] {
    return std::ranges::all_of(std::array{MissionType::Taxi, MissionType::Police, MissionType::FireFight},
                               [](MissionType type) { return Player::CanTap(BoardButton(type)); });
  });
}
