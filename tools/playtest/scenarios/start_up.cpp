#include "engine/render/camera.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "tools/playtest/scenario.h"

namespace {

/// Whatever else has gone wrong, the child gets a picture, and it survives what a device does to an application.
void GameComesUp(Player& child) {
  child.Wait(3.f);
  child.Resize({960, 720});
  child.LeaveAndReturn();
  child.Resize({1280, 720});
  child.Wait(1.f);
  child.Expect(!Camera::All().empty(), "a camera shows the scene");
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
  child.AllowError("Cannot save");
  GameComesUp(child);
}

const Scenario startUp("start-up", {{.prepare = DamagePreferences, .play = StartsAfresh},
                                    {.play = GameComesUp},
                                    {.prepare = BlockDataFolder, .play = PlaysOnWithoutSaving}});

}  // namespace
