#pragma once

#include <string_view>

#include "engine/scene/component.h"

class CarController;
class LookAtCamera;
class RandomSkeletonAnimation;
class RoadTrigger;
class SkeletonAnimation;
enum class CameraMode;
enum class Playback;

/// The passenger: waves beside the road, climbs in, rides unseen, steps out and walks away.
class TaxiCharacter final : public Component {
 public:
  enum class State { WaitingForTaxi, EnterCar, Journey };
  enum class CharacterType { Normal, Hurrying, Traveler };
  /// The axis of the road at the pick-up.
  enum class CatchPositionOrientation { Xdirection, Zdirection };
  /// Each member's name is that of an animation of the figure.
  enum class Anim {
    CallTheTaxiWithCatFamily_CatDaughter_bag1,
    CallTheTaxiWithCatFamily_CatDaughter_bag2,
    CallTheTaxiWithCatFamily_CatDaughter_bagIdle2,
    CallTheTaxiWithSuitCase,
    CallTheTaxiWithSuitCaseIdle,
    GetInTheCarWithSuitCase,
    GetInTheCarWithCatFamily_CatDaughter_bag,
    walkWithSuitCase,
    walkWithCatFamily_CatDaughter_bag,
    TaxiOpenTheDoor,
    TaxiOpenTheDoorFalling,
    talk_3,
  };

  struct Setup {
    /// The seconds that `GetInsideCar` and `GetOutOfCar` take.
    float getInCarTime = 2.f;
    Ref<LookAtCamera> lookAtCameraComponent;
    Ref<RandomSkeletonAnimation> randomSkeletonAnimation;
    Ref<SkeletonAnimation> skeletonAnimation;
    /// Its x is how far beside the car's centre the walk to the door ends.
    Vec3 getInCarPositionOffset{1.35f, 0.f, 0.f};
  };
  explicit TaxiCharacter(Setup setup) : _setup(setup) {}

  /// The object never stays lower than this, so the figure hangs below it to reach the pavement.
  static constexpr float kLeastHeight = 0.365f;

  void InitializeCharacterOnCity(Ref<RoadTrigger> characterPlaceTrigger, Ref<CarController> carController);
  void InitializeCharacterOnHighway(Transform& positionToPlace, Ref<CarController> carController);
  /// Stands on the right-hand side of a car that comes from there.
  void UpdateCatchTaxiPosition(Transform& currentCarPosition, bool isRight);
  void LookAtObject(Vec3 objectToLook);
  void ReturnToPool() { OnReturnToPool(*this); }

  // The scenes report to the `TaxiCutsceneController`; `onComplete` is not called.
  void EnterCar(const Action<>& onComplete);
  void ExitCar(const Action<>& onComplete);
  void DevEnterCar(CharacterType kind);

  // Plain moves in place of the scenes.
  void GetInsideCar();
  void GetOutOfCar();

  // Public for a figure on a child object to pass its notices on.
  void OnBecameVisible() override { SetVisible(true); }
  void OnBecameInvisible() override { SetVisible(false); }

  State currentState = State::WaitingForTaxi;
  CharacterType type = CharacterType::Normal;
  bool isMaleCharacter = false;
  Event<TaxiCharacter&> OnReturnToPool;

 private:
  static constexpr float kStandingHeight = 0.35f;

  void OnEnable() override;
  void LateUpdate() override;

  void SetVisible(bool visible);
  void Play(Anim animation, Playback playback, int track = 0);
  void ChangeSkin();
  void SetCatchPosition();
  void StartWaiting();
  Routine CallTheTaxi(Anim wave, Anim rest, float restSeconds);

  void WalkToDoor(float height);
  Routine GetIn();
  Routine DevGetIn();
  Routine TakeSeat(CameraMode cameraMode);
  Routine GetOut();
  void AppearInCar(const CarController& car);
  void WalkAway(Ref<CarController> car);

  Setup _setup;
  Ref<RoadTrigger> _currentRoadTrigger;
  Ref<CarController> _taxiCar;
  CatchPositionOrientation _catchPositionOrientation = CatchPositionOrientation::Xdirection;
  bool _isVisible = false;
};

/// The member's name, which is the animation's.
std::string_view NameOf(TaxiCharacter::Anim animation);
