/*
 * Takes pictures of the main menu, the settings and the garage, the last once for each of three
 * mission types with a car chosen for it. It only gathers pictures and checks nothing in them.
 */
#include "game/shell/scenes/mission_announcer.h"
#include "game/shell/scenes/scene_loader.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/menu.h"
namespace {
void Look(Player& child) {
  child.WaitForScene("MainMenu");
  child.Wait(3);
  const auto all = [&](std::string n) {
    child.Shot(n);
    child.Resize({960, 720});
    child.Wait(.1f);
    child.Shot(n + "43");
    child.Resize({1600, 720});
    child.Wait(.1f);
    child.Shot(n + "20");
    // The next screen's first picture is taken before any resize, so it gets its size from here.
    child.Resize({1280, 720});
    child.Wait(.1f);
  };
  all("menu");
  child.Tap("Settings");
  child.Wait(1);
  child.Shot("settings");
  child.Tap("Russian");
  child.Wait(1);
  all("settings-ru");
  for (auto [m, c] : {std::pair{MissionType::Taxi, "Taxi1"},
                      {MissionType::Police, "PoliceCar2"},
                      {MissionType::FireFight, "FireTruck3"}}) {
    BufferMissionType(m);
    Lumo::SceneLoader::SwitchToScene(Lumo::Scenes::ShopGarage);
    child.Wait(2);
    ChooseCar(child, c);
    child.Wait(2);
    all(c);
  }
  child.Wait(5);
  LeaveGarage(child);
}
const Scenario look("look", {{.play = Look}});
}  // namespace
