/*
 * PlayOnAtMost repeats one glance: it tests the condition, taps a button if the screen offers one
 * it knows, and otherwise fights the fire or drives until the next glance. Each choice comes from
 * the scene and mission state of that moment, so it can start anywhere. WinMission runs this loop
 * three times with different conditions: until free, until won, until free again.
 */
#include "tools/playtest/skills/playing_on.h"

#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/driving/input/touch_controller.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/shell/tutorial/tutorial_controller.h"
#include "tools/playtest/skills/fire.h"
#include "tools/playtest/skills/highway.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/police.h"

namespace {

using State = MissionsController::State;

/// From one look at the screen to the next.
constexpr float kGlanceSeconds = 0.5f;
// The limit holds for each of WinMission's three stages, not for their sum, so a call may take up
// to about 2700 seconds.
constexpr float kLongestMissionSeconds = 900.f;

bool IsInGame() { return SceneManager::Active().Name() == "Game"; }

// Answers whether it tapped. The finger is lifted first, because Drive or Rescue may have left it
// down.
bool TapIfOffered(Player& child, std::string_view name) {
  if (!Player::CanTap(name)) return false;
  child.Release();
  child.TapAt(*Player::PlaceOf(*Player::Find(name)));
  return true;
}

/// Its buttons have no names of their own.
void LeaveHiddenMenu(Player& child) {
  // Buttons are found by their label instead. A "Cancel" that cannot be tapped is passed over, and
  // the first that can ends the search.
  for (const Ref<Text> text : FindComponents<Text>()) {
    if (text->GetText() != "Cancel") continue;
    if (Player::CanTap(text->gameObject)) return child.TapAt(*Player::PlaceOf(text->gameObject));
  }
}

// Taps at most one button of the lists, since any_of stops at the first success. Their order is
// therefore the priority: "Resume" goes before "StartMission", and the board comes last, when
// nothing else is open.
bool AnswerScreen(Player& child, MissionType wish) {
  const auto tap = [&child](std::string_view name) { return TapIfOffered(child, name); };
  if (!IsInGame()) {
    if (SceneManager::Active().Name() == "HiddenMenu") LeaveHiddenMenu(child);
    return std::ranges::any_of(std::array{"Answers/Cancel", "Close", "Play"}, tap);
  }
  return std::ranges::any_of(std::array{"Resume", "StartMission", "Close", "Confirm", "Skip"}, tap) ||
         tap(fmt::format("{}Panel", Lumo::Utils::NameOf(wish)));
}

// Animals go before fires, and one window is served per call. The finger stays down on a fire
// until the window changes, has gone, or 3 seconds are over.
void Rescue(Player& child) {
  using enum FireWindow::WindowType;
  if (const auto animals = WindowsWithSeenAnimals(); !animals.empty()) {
    child.Release();
    child.TapAt(PlaceOf(*animals.front()));
  } else if (const auto fires = WindowsWith(Fire); !fires.empty()) {
    // A finger that came down before the hose was there does not hold it.
    child.Press(PlaceOf(*fires.front()));
    child.WaitAtMost(3.f, [window = fires.front()] { return !window || window->currentWindowType != Fire; });
  }
}

/// The joystick for one frame.
void Drive(Player& child) {
  // The turning lesson overrides all other steering and gets the full deflection to the side it
  // asks for.
  const Ref<TutorialController> lesson = TutorialController::instance;
  if (lesson && lesson->CurrentState() == TutorialState::TurningLearn) {
    return Steer(child, lesson->LastTurnDirection() == TurnDirection::Right ? 1.f : -1.f, 0.f);
  }
  // Static, so that the hunt keeps its state from frame to frame; later missions go on with the
  // same object.
  static WaterHunt hunt;
  if (IsMissionAt(State::FireFightGatheringWater)) return SteerForWater(child, hunt);
  if (MissionsController::CurrentMission() == MissionType::Police) return SteerByArrow(child);
  const bool looksForLayBy =
      IsMissionAt(State::TaxiMovingToStartHighway) || IsMissionAt(State::TaxiMovingToFinishHighway);
  SteerByArrow(child, {.side = [looksForLayBy] { return looksForLayBy && IsCarOnHighway() ? 1.f : FreeLane(); }});
}

}  // namespace

bool PlayOnAtMost(Player& child, float seconds, MissionType wish, const Player::Condition& condition) {
  // The condition is tested before the clock, so one that already holds answers true even with 0
  // seconds. The clock is read once per glance, so the end may come late by one glance.
  for (const double end = Time::PreciseRealNow() + seconds; !condition();) {
    if (Time::PreciseRealNow() >= end) return false;
    // Loading counts as an answer, so that nothing is tapped or pressed meanwhile.
    const bool hasAnswered = Lumo::SceneLoader::IsLoadingLevel() || AnswerScreen(child, wish);
    if (!hasAnswered && IsInGame() && IsMissionAt(State::FireFightFireExtinguishing)) Rescue(child);
    // The lambda never answers true, so the wait lasts the whole glance; it is there to call Drive
    // on the way.
    child.WaitAtMost(kGlanceSeconds, [&] {
      if (IsInGame() && !IsMissionAt(State::FireFightFireExtinguishing)) Drive(child);
      return false;
    });
  }
  return true;
}

void WinMission(Player& child, MissionType type) {
  const auto playUntil = [&](std::string_view what, const Player::Condition& condition) {
    if (PlayOnAtMost(child, kLongestMissionSeconds, type, condition)) return;
    child.Fail(fmt::format("the player could not go on until {}; the mission is at {}", what,
                           IsInGame() ? NameOf(MissionsController::CurrentState()) : "no stage"));
  };
  // The police's mission is over by the time of its finale.
  MissionType latest = MissionType::None;
  const auto isFree = [] {
    return IsInGame() && MissionsController::CurrentMission() == MissionType::None && !IsResultOpen();
  };
  // This also records the mission under way, so it has to run during the mission and not just at
  // its end. If a police mission is won while a taxi ride is wanted, `latest` is Police, the
  // answer is false, and play goes on.
  const auto isWon = [&] {
    if (!IsInGame()) return false;
    if (MissionsController::CurrentMission() != MissionType::None) latest = MissionsController::CurrentMission();
    return latest == type && IsCompletePanelOpen();
  };

  // Without this stage, a mission of the same type that was already under way would count as the
  // win.
  playUntil("no mission is under way", isFree);
  playUntil("the mission is won", isWon);
  playUntil("the result is closed", isFree);
  child.Release();
}
