#include "content/game/game_scene.h"

#include "content/game/builders.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/shell/scenes/game_manager.h"
#include "game/shell/scenes/mission_announcer.h"

namespace Content {

// Components wake and start in the order in which they are added, and the game relies on this one.
void BuildGameScene(const Tuning& tuning) {
  GameCast cast(tuning);
  GameObject::Create("AudioHandler").Add<Game::AudioHandler>();
  GameObject::Create("SceneLoader").AddAs(cast.sceneLoader);
  BuildRoadGrid(cast);

  // The mission flow.
  BuildDispatcher(cast);
  BuildMissionComplete(cast);
  BuildGates(cast);
  BuildMissions(cast);

  // Fire rescue, which joins the mission flow's object and which the world bend listens to.
  BuildFireRescue(cast);

  // The car and what follows it.
  BuildPlayerCar(cast);
  BuildCameraRig(cast);
  BuildTurnPaths(cast);
  BuildSky(cast);

  // The display, from back to front.
  BuildJoystick(cast);
  BuildCoinCounter(cast);
  BuildHud(cast);
  BuildSoundTest(cast);

  // What lies on the roads.
  BuildPickUps(cast);
  BuildObstacles(cast);

  // People and traffic.
  BuildPeople(cast);
  BuildTraffic(cast);
  BuildNearMisses(cast);

  // The highway.
  BuildHighway(cast);
  BuildHighwayTraffic(cast);
  BuildSaucer(cast);
  BuildMonsters(cast);

  // The police.
  BuildPolice(cast);
  BuildCriminals(cast);
  BuildMoneyBags(cast);

  // The game manager sets everything else going, the tutorial included.
  BuildTutorial(cast);
  GameObject::Create("GameManager").Add<GameManager>();
}

}  // namespace Content
