#pragma once

#include "content/city/city.h"
#include "content/tuning.h"
#include "engine/scene/game_object.h"
#include "game/driving/pools/pool.h"

class Animator;
class Camera;
class CameraController;
class CameraTarget;
class CarController;
class CharactersController;
class CoinsManager;
class CoinsPanel;
class CriminalsAutopilot;
class CriminalsCaptureZone;
class CrossroadMonstersController;
class FireMissionController;
class FloatingText;
class HighwayController;
class HighwayTraficControler;
class MissionCompletePanel;
class MissionsController;
class NavigationController;
class Operator;
class PoliceCutsceneController;
class PoolManager;
class SpawnController;
class TaxiCutsceneController;
class TouchController;
class TutorialController;
class UFO;
class UIManager;
class WorldBendController;
namespace Drivo {
class SceneLoader;
}
namespace ShopGarage {
class CarSaveController;
}

namespace Content {

/// A handle that is promised from the start: anyone may pass it on, and one builder fulfils it with `AddAs`.
template <class T>
struct Role : Ref<T> {
  Role() : Ref<T>(Ref<T>::Reserve()) {}
};

/// What the builders of the game scene share. Nothing wakes before the last of them is done.
struct GameCast {
  /// Makes the shared objects below, and the pool manager.
  explicit GameCast(const Tuning& sceneTuning);

  void AddPool(Pool::Setup pool) const;

  const Tuning& tuning;

  // These objects are there for every builder to add to.
  Ref<PoolManager> pools;
  City city;
  /// The player's car, standing on its start tile. Its origin is `CarController::kDrivingHeight` above the road.
  GameObject& carObject;
  GameObject& cameraRig;
  /// The canvas of the heads-up display, at sorting order 0.
  GameObject& screen;
  /// A canvas in front of that one, for pooled pictures that fly across it.
  GameObject& flyingItems;

  // Driving.
  Role<NavigationController> navigation;
  Role<CarController> car;
  Role<ShopGarage::CarSaveController> carSave;
  Role<TouchController> joystick;
  Role<Camera> camera;
  Role<CameraController> cameraController;
  Role<CameraTarget> cameraTarget;
  Role<WorldBendController> worldBend;

  // The shell.
  Role<Drivo::SceneLoader> sceneLoader;
  Role<UIManager> uiManager;
  Role<CoinsManager> coins;
  Role<CoinsPanel> coinsPanel;
  Role<TutorialController> tutorial;
  Role<FloatingText> praise;

  // The world.
  Role<SpawnController> spawner;
  Role<CharactersController> people;
  Role<HighwayController> highway;
  Role<HighwayTraficControler> highwayTraffic;
  Role<CrossroadMonstersController> monsters;
  Role<UFO> saucer;
  /// Those of the highway's gates. They must be here before the mission flow is built.
  std::vector<Ref<Animator>> booms;

  // Missions.
  Role<MissionsController> missions;
  Role<MissionCompletePanel> missionComplete;
  Role<Operator> dispatcher;
  Role<TaxiCutsceneController> taxiCutscenes;
  Role<PoliceCutsceneController> policeCutscenes;
  Role<CriminalsAutopilot> criminals;
  Role<CriminalsCaptureZone> captureZone;
  Role<FireMissionController> fireRescue;
};

}  // namespace Content
