#pragma once

#include "content/game/game_cast.h"

// The subjects of the game scene, each in a file of its own.
namespace Content {

// Driving.
void BuildRoadGrid(GameCast& cast);
void BuildPlayerCar(GameCast& cast);
void BuildCameraRig(GameCast& cast);
/// The authored turns for car and camera, pooled: nothing in the game plays them.
void BuildTurnPaths(GameCast& cast);
void BuildSky(GameCast& cast);
void BuildJoystick(GameCast& cast);

// Pick-ups.
void BuildCoinCounter(GameCast& cast);
void BuildPickUps(GameCast& cast);
void BuildObstacles(GameCast& cast);

// The display and the tutorial.
void BuildHud(GameCast& cast);
void BuildTutorial(GameCast& cast);
/// A developers' panel that plays the cut-scenes, to hear their sounds alone.
void BuildSoundTest(GameCast& cast);

// People and traffic.
void BuildPeople(GameCast& cast);
void BuildTraffic(GameCast& cast);
void BuildNearMisses(GameCast& cast);

// The highway.
void BuildGates(GameCast& cast);
void BuildHighway(GameCast& cast);
void BuildHighwayTraffic(GameCast& cast);
void BuildSaucer(GameCast& cast);
void BuildMonsters(GameCast& cast);

// The mission flow and the taxi.
void BuildDispatcher(GameCast& cast);
void BuildMissionComplete(GameCast& cast);
void BuildMissions(GameCast& cast);

// The police.
void BuildPolice(GameCast& cast);
void BuildCriminals(GameCast& cast);
void BuildMoneyBags(GameCast& cast);

// Fire rescue.
void BuildFireRescue(GameCast& cast);

}  // namespace Content
