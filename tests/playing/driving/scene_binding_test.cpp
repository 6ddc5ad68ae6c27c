/*
 * Checks two ties between the running game and its framework: the back key changes the scene, and
 * a pause stops tweens.
 */
#include "engine/tween/tween.h"
#include "framework/core/events/pause_manager.h"
#include "game/shell/scenes/scene_switches.h"
#include "platform/device.h"
#include "tests/playing/city_fixture.h"

namespace {

using Lumo::Scenes;
using SceneBinding = CityTest;

TEST_F(SceneBinding, TheBackKeyLeadsToTheSceneThatIsNamed) {
  std::vector<std::pair<Scenes, Scenes>> changes;
  Lumo::SceneLoader::OnSceneLoaded.Add([&changes](Scenes from, Scenes to) { changes.emplace_back(from, to); });
  GameObject::Create("Back").Add<Lumo::SwitchBackToScene>(
      Lumo::SwitchBackToScene::Setup{"MainMenu", Scenes::ShopGarage});
  // Leaving the game asks for an advert, and those are set up some seconds into the run.
  child.Wait(6.f);
  child.Back();
  child.WaitForScene("MainMenu");
  // Exactly one change is seen, and it goes to the scene given by the string, not to the
  // ShopGarage value passed beside it.
  EXPECT_THAT(changes, testing::ElementsAre(std::pair(Scenes::Game, Scenes::MainMenu)));
  EXPECT_EQ(Lumo::SceneLoader::GetCurrentScene(), Scenes::MainMenu);
  EXPECT_FALSE(Platform::SleepTimeout());
}

TEST_F(SceneBinding, ThePauseHoldsEvenTweensThatIgnoreTheTimeScale) {
  const Tween call = Tweens::DelayedCall(0.5f, [] {});
  Lumo::PauseManager::SetPause(true);
  // Twice the delay of the call, so it would have fired by now if the pause did not hold it.
  child.Wait(1.f);
  EXPECT_TRUE(call.IsActive());
  Lumo::PauseManager::SetPause(false);
  child.Wait(0.6f);
  EXPECT_FALSE(call.IsActive());
}

}  // namespace
