/*
 * Checks that pausing freezes a taxi mission, that resuming, reloading and leaving end the pause,
 * and that settings changed in the pause menu last into the next run. FirstRun plays through the
 * pauses and ends by turning down the sound and choosing Russian. SecondRun chooses nothing
 * itself: it looks for those settings in the main menu and again in the pause menu, so it depends
 * on FirstRun having gone before it.
 */
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/events/pause_manager.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/missions/dispatcher/phrases.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/progress/game_settings.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/screens.h"

namespace {

Vec3 CarPosition() { return CarController::instance->transform.Position(); }

std::string TextOf(std::string_view name) { return Player::Find(name)->Get<Text>()->GetText(); }

// All three must hold, since a closed menu alone would not show that time runs at full speed
// again.
bool IsRunning() { return !Lumo::PauseManager::IsPaused() && Time::Scale() == 1.f && !Player::Find("PauseMenu"); }

void Pause(Player& child) {
  child.Tap("Pause");
  // The menu counts as open only once its button can be tapped, and the extra second lets it come
  // to rest before anything is compared or photographed.
  child.WaitUntil("the pause menu is open", [] { return Player::CanTap("Resume"); });
  child.Wait(1.f);
}

void Resume(Player& child) {
  child.Tap("Resume");
  child.WaitUntil("the game goes on", IsRunning);
}

void DriveOff(Player& child) {
  const Vec3 start = CarPosition();
  // The start is copied into the condition, so the distance is measured from where this call
  // began, not from an earlier drive.
  DriveOnUntil(child, "the car drives", [start] { return Distance(CarPosition(), start) > 10.f; },
               {.timeoutSeconds = 10.f});
}

void PauseAndResume(Player& child) {
  DriveOff(child);
  Steer(child, 0.f);
  Pause(child);
  // Place and clock are noted once the pause has begun. The comparison below is exact, so even a
  // slight movement during the leaving, returning and swiping fails it.
  const Vec3 place = CarPosition();
  const std::string timeLeft = TextOf("Timer/Time");
  LookInEveryShape(child, "paused", {.main = {"Resume"}, .whole = {"PauseMenu/Panel"}});
  child.Release();
  child.LeaveAndReturn();
  child.Swipe(Player::At(0.1f, 0.2f), Player::At(0.1f, 0.5f), 3.f);
  child.Expect(CarPosition() == place && TextOf("Timer/Time") == timeLeft, "the car and the clock stand still");

  Resume(child);
  child.Expect(IsAnyoneSpeaking(), "the dispatcher speaks on");
  DriveOff(child);
  // Any text other than the one noted in the pause will do, so the clock may have moved on during
  // the drive.
  child.WaitUntil("the clock runs", [&] { return TextOf("Timer/Time") != timeLeft; });
}

void PauseWhileThePassengerBoards(Player& child) {
  FollowArrowUntil(child, "the taxi stops for the passenger", [] { return !TouchController::Active(); });
  child.Wait(1.5f);
  // Taps the button directly instead of calling Pause, whose extra second would lengthen the
  // pause; Resume follows at once.
  child.Tap("Pause");
  Resume(child);
  const Vec3 place = CarPosition();
  // This swipe comes while the player has no control of the car, so it must not move the taxi by a
  // unit or more.
  child.Swipe(Player::At(0.7f, 0.25f), Player::At(0.7f, 0.45f), 1.f);
  child.Expect(Distance(CarPosition(), place) < 1.f, "the taxi waits for its passenger");
  child.WaitUntil("the wheel is given back", TouchController::Active);
  DriveOff(child);
}

void Reload(Player& child) {
  const Ref<CarController> oldCar = CarController::instance;
  Pause(child);
  child.Tap("Reload");
  // The car's instance is already set before the reload, so it proves nothing alone. The old
  // reference must have gone empty as well.
  child.WaitUntil("the scene is new", [oldCar] { return !oldCar && CarController::instance; });
  child.Wait(0.5f);
  child.Expect(IsRunning(), "reloading ends the pause");
  child.Expect(MissionsController::CurrentMission() == MissionType::Taxi, "the mission begins again");
  DriveOff(child);
}

void ExpectChosenSettings(Player& child) {
  // The range leaves room on both sides of the 0.33 that ChangeSettings swipes to, as a drag need
  // not land exactly.
  child.Expect(GameSettings::GetSoundsVol() > 0.15f && GameSettings::GetSoundsVol() < 0.45f,
               "the sound is turned down");
  child.Expect(TextOf("PauseMenu/Panel/Title/Text") == "Пауза", "the menu speaks Russian");
}

void ChangeSettings(Player& child) {
  Pause(child);
  const RectTransform& slider = RectTransform::Of(*Player::Find("Volume"));
  // Turns a share of the slider's width into a point on the screen, measured from its origin: at a
  // width of 300, 0.9 gives 120 to the right and 0.33 gives 51 to the left.
  const auto along = [&slider](float share) {
    return Vec2(slider.transform.TransformPoint({(share - 0.5f) * slider.Size().x, 0.f, 0.f}));
  };
  child.Swipe(along(0.9f), along(0.33f));
  child.Tap("Russian");
  child.Wait(0.5f);
  ExpectChosenSettings(child);
  LookInEveryShape(child, "settings", {.main = {"Resume"}, .whole = {"PauseMenu/Panel"}});
}

void FirstRun(Player& child) {
  StartMission(child, MissionType::Taxi);
  PauseAndResume(child);
  Reload(child);
  PauseWhileThePassengerBoards(child);
  ChangeSettings(child);
  child.Tap("Menu");
  ArriveAt(child, "MainMenu");
  child.Expect(IsRunning(), "leaving ends the pause");
}

/// The main menu's settings are the same.
void LookAtMenuSettings(Player& child) {
  ArriveAt(child, "MainMenu");
  child.Tap("Settings");
  child.WaitUntil("the settings are open", [] { return Player::CanTap("SettingsPanel/Board/Close"); });
  child.Wait(0.5f);
  child.Expect(TextOf("SettingsPanel/Board/Title/Text") == "Настройки", "the settings speak Russian");
  child.Expect(Player::Find("SettingsPanel/Board/SettingsControls/VolumeRow/Volume")->Get<Slider>()->Value() < 0.45f,
               "the menu shows the sound turned down");
  LookInEveryShape(child, "menu-settings", {.whole = {"SettingsPanel/Board"}});
  child.Tap("SettingsPanel/Board/Close");
  child.WaitUntil("the menu is back", [] { return Player::CanTap("Play"); });
}

void SecondRun(Player& child) {
  LookAtMenuSettings(child);
  EnterGame(child);
  Pause(child);
  ExpectChosenSettings(child);
}

// The second run has no preparation of its own and must stay after the first, whose settings it
// expects to find.
const Scenario pauseMenu("pause", {{.prepare = StayInCity, .play = FirstRun}, {.play = SecondRun}});

}  // namespace
