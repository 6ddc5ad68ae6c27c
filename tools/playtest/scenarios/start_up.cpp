#include <filesystem>

#include "engine/render/camera.h"
#include "game/driving/car/car_controller.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

/// Whatever else has gone wrong, the child gets a picture and a menu that leads into the game, and they survive what a
/// device does to an application.
void GameComesUp(Player& child) {
  child.Wait(3.f);
  child.Resize({960, 720});
  child.LeaveAndReturn();
  child.Resize({1280, 720});
  child.Wait(1.f);
  child.Expect(!Camera::All().empty(), "a camera shows the scene");
  child.WaitForScene("MainMenu");
  child.Tap("Play");
  ArriveAt(child, "Game");
  child.Shot("playing");
}

void DamagePreferences(Player::Setup&) {
  Platform::Files::Write(Platform::Folders::Data() + "/preferences.json", "{\"CoinsAmount\": 1");
}

void StartsAfresh(Player& child) {
  child.ExpectError("preferences.json is damaged");
  GameComesUp(child);
  child.Expect(Platform::Preferences::GetInt("CoinsAmount") == 0, "nothing of the damaged file is believed");
  child.Shot("started");
}

void BlockDataFolder(Player::Setup&) {
  const std::string notAFolder = Platform::Folders::Cache() + "/not-a-folder";
  Platform::Files::Write(notAFolder, "");
  Platform::Folders::SetHome(notAFolder);
}

void PlaysOnWithoutSaving(Player& child) {
  child.ExpectError("Cannot save");
  GameComesUp(child);
}

std::string CarsPath() { return Platform::Folders::Data() + "/CarModelContainer.json"; }
std::string PreferencesPath() { return Platform::Folders::Data() + "/preferences.json"; }

/// Whole on the outside, and 100,000 levels deep within.
void NestCarsDeep(Player::Setup& setup) {
  SkipTutorial(setup);
  constexpr int kLevels = 100'000;
  Platform::Files::Write(CarsPath(),
                         R"({"CarModelParameters": )" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}");
}

/// 64 GiB, though hardly any of it is on the disk.
void SwellPreferences(Player::Setup&) {
  Platform::Files::Write(PreferencesPath(), R"({"CoinsAmount": 7})");
  std::filesystem::resize_file(PreferencesPath(), std::uintmax_t{64} << 30);
  Platform::Preferences::Reload();
}

/// Into the city, and on for a while.
void Drives(Player& child) {
  EnterGame(child);
  const float end = Time::RealNow() + 10.f;
  DriveOnUntil(child, "it has driven for 10 s", [end] { return Time::RealNow() > end; });
}

void DrivesWithTheFirstCars(Player& child) {
  child.ExpectError(CarsPath() + " is damaged and has been set aside");
  Drives(child);
  child.Expect(Platform::Files::Exists(CarsPath() + ".damaged"), "the deep file is kept aside");
  child.Shot("deep-cars");
}

void DrivesAgain(Player& child) {
  Drives(child);
  child.Shot("deep-cars-next-start");
}

void PlaysWithFreshPreferences(Player& child) {
  child.ExpectError(PreferencesPath() + " is larger than");
  child.ExpectError(PreferencesPath() + " is damaged and has been set aside");
  PressPlay(child);
  child.Wait(5.f);
  child.Expect(static_cast<bool>(CarController::instance), "a car is there to drive");
  child.Expect(Platform::Preferences::GetInt("CoinsAmount") == 0, "nothing of the huge file is believed");
  child.Shot("huge-preferences");
}

void PlaysOnAtTheNextStart(Player& child) {
  PressPlay(child);
  child.Wait(5.f);
  child.Expect(static_cast<bool>(CarController::instance), "a car is there to drive");
  child.Expect(std::filesystem::file_size(PreferencesPath()) < 4096, "the preferences are the game's own again");
  child.Shot("huge-preferences-next-start");
}

const Scenario outsideFiles("outside-files", {{.prepare = NestCarsDeep, .play = DrivesWithTheFirstCars},
                                              {.play = DrivesAgain},
                                              {.prepare = SwellPreferences, .play = PlaysWithFreshPreferences},
                                              {.play = PlaysOnAtTheNextStart}});

const Scenario startUp("start-up", {{.prepare = DamagePreferences, .play = StartsAfresh},
                                    {.play = GameComesUp},
                                    {.prepare = BlockDataFolder, .play = PlaysOnWithoutSaving}});

}  // namespace
