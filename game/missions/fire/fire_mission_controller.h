#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/playing_sound.h"
#include "game/driving/roads/direction.h"

class Camera;
class CameraController;
class CarController;
class FireHose;
class FireCarCrane;
class FireWindow;
class FloatingText;
class HouseWithFire;
class MissionsController;
class Pool;
struct Gesture;

/// Runs the rescue at the burning house: first the ladder, for every animal that is tapped, then the hose, until the
/// fires are out or the water is gone. It shares its object with the `MissionsController`.
class FireMissionController final : public Component {
 public:
  struct Setup {
    Ref<CameraController> cameraController;
    Ref<CarController> carController;
    Ref<FireHose> fireHose;
    Ref<FloatingText> floatingText;
    /// Bursts whenever it is switched on.
    Ref<GameObject> starsParticleObject;
    /// The mascot.
    Ref<GameObject> pomboSkeletonAnimation;
    /// How far in front of the camera the hose is. The near plane, `kNearPlaneRise` further than usual, must be nearer.
    float fireHoseOffset = 20.f;
    /// Seconds of water for each burning window.
    float maxTimeForWindowExt = 8.f;
    /// Words of praise, which are the keys of their translations too.
    std::vector<std::string> phrases{"great", "wow", "well done", "good", "excellent"};
    /// From the finger to the hose.
    Vec3 hosePositionOffset{0.f, 3.f, 0.f};
  };
  explicit FireMissionController(Setup setup) : _setup(std::move(setup)) {}

  static constexpr float kNearPlaneRise = 5.f;
  /// A nearer house is chosen only when there is no other.
  static constexpr float kLeastHouseDistance = 100.f;

  static inline Ref<FireMissionController> instance;

  // For the mission flow.
  void AddFireHouse(HouseWithFire& house);
  /// Chooses the house and sets it on fire. In a scene without one, `CurrentHouseWithFire` stays empty.
  void InitHouseWithFire();
  void StartFireExtinguishing();
  Ref<HouseWithFire> CurrentHouseWithFire() const { return _currentHouseWithFire; }

  // The ladder.
  bool WaitingForTap() const { return _waitingForTap; }
  bool HouseOnRightSide() const { return _houseOnRightSide; }
  void OnAnimalWindowTapped(FireWindow& window);
  std::vector<Vec3> CharacterLadderPath() const;
  /// It ends at another spot each time.
  std::vector<Vec3> CharacterOnCarPath() const;
  void OnAnimalSaved();

  // The hose.
  void OnAllAnimalsSavedHandler();
  void ShowHose();
  void OnFireExtinguished(Vec3 windowPosition);
  void OnAnimalWashed(Vec3 animalPosition) { Praise("washed!", animalPosition); }
  void OnAllFiresExtinguished();
  void OnWaterEnd();

  Ref<Pool> FireParticlePool() const { return _fireParticlePool; }
  Ref<Pool> FireMissionCharacterPool() const { return _fireMissionCharacterPool; }

  /// The child has let go of the hose.
  static inline Event<> OnClickUp;
  /// On arrival at the house.
  Event<> OnMissionStarted;
  Event<> OnAllAnimalsSaved;
  Event<> OnMissionSuccessful;
  Event<> OnMissionFailed;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // fire_mission_controller.cpp
  void InitFireTruckComponents(Ref<GameObject> carModel);
  void ToggleTopLights(bool on) const;
  void ReportMissingHouses();
  HouseWithFire& ChooseHouse();
  void SetFireSoundToProgress(float shareStillBurning) { _fireSound.Volume(shareStillBurning); }
  /// The house's car point, at the car's height.
  Vec3 ParkingPoint() const;
  void MoveCar(Vec3 point, float seconds);
  Routine ReturnToParkingPoint();

  // fire_mission_hosing.cpp
  void EnableTouchGestures();
  void DisableTouchGestures();
  void OnTouchStart(const Gesture&) { _isTouch = true; }
  void OnTouchDown(const Gesture& touch);
  void OnTouchUp(const Gesture&);
  void Praise(std::string_view word, Vec3 position);
  void StartFinalCutscene();
  void StopHosing();
  Routine HideHose(Action<> onHoseHidden);
  void CompleteMission();
  void FailMission();
  void LeaveSite();

  Setup _setup;
  std::vector<Ref<HouseWithFire>> _housesWithFire;
  Ref<MissionsController> _missionsController;
  Ref<Camera> _camera;
  Ref<Pool> _fireParticlePool;
  Ref<Pool> _fireMissionCharacterPool;
  // Of the truck's current model.
  Ref<FireCarCrane> _fireCarCrane;
  std::vector<Ref<Transform>> _rightSavePathTransforms;
  std::vector<Ref<Transform>> _leftSavePathTransforms;

  Ref<HouseWithFire> _currentHouseWithFire;
  Direction _carFacingDirection = Direction::None;
  Tween _carMove;
  Lumo::Audio::PlayingSound _fireSound;
  /// From 1 for a full tank; it is empty below 0.
  float _waterLeft = 1.f;
  float _waterSpentForSecond = 0.f;
  bool _houseOnRightSide = false;
  bool _waitingForTap = false;
  bool _isTouch = false;
  bool _showedWarning = false;
  bool _areAllFireExtinguished = false;
  bool _missionFinished = false;
};
