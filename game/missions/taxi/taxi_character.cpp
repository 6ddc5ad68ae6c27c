/*
 * Places the waiting passenger and keeps it calling for the taxi. Either Initialize method stores
 * the car, activates the object, picks a skin and ends in StartWaiting, which draws a type at
 * random and starts its animations. In the city the place comes from a road trigger and is worked
 * out anew when the car raises OnTurnStart; on the highway the figure is attached to the transform
 * it was given. LateUpdate enforces the least height after other movement.
 */
#include "game/missions/taxi/taxi_character.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/roads/road.h"
#include "game/driving/roads/road_trigger.h"
#include "game/driving/scenery/look_at_camera.h"
#include "game/driving/utility/core_extensions.h"
#include "game/world/people/random_skeleton_animation.h"

using Game::CoreExtensions::SetY;

namespace {

// Where it waits in the city, from the middle of its tile.
constexpr float kBesideRoad = 4.f;
constexpr float kAlongRoad = 2.f;
// And on the highway, from its seat zone.
constexpr Vec3 kBesideSeatZone{2.5f, 0.f, 3.f};
constexpr float kHeightOnHighway = 0.5f;

// Must equal the number of CharacterType members, because StartWaiting casts a number drawn with
// it.
constexpr int kCharacterTypes = 3;
constexpr float kWaveChance = 0.7f;
constexpr float kWaveSeconds = 1.4f;
constexpr float kNormalRestSeconds = 5.16f;
constexpr float kHurryingRestSeconds = 3.04f;

}  // namespace

std::string_view NameOf(TaxiCharacter::Anim animation) {
  // Indexed by the enum's value, so the order must match Anim's members exactly; at() throws for a
  // value beyond the list.
  constexpr std::array kNames{"CallTheTaxiWithCatFamily_CatDaughter_bag1",
                              "CallTheTaxiWithCatFamily_CatDaughter_bag2",
                              "CallTheTaxiWithCatFamily_CatDaughter_bagIdle2",
                              "CallTheTaxiWithSuitCase",
                              "CallTheTaxiWithSuitCaseIdle",
                              "GetInTheCarWithSuitCase",
                              "GetInTheCarWithCatFamily_CatDaughter_bag",
                              "walkWithSuitCase",
                              "walkWithCatFamily_CatDaughter_bag",
                              "TaxiOpenTheDoor",
                              "TaxiOpenTheDoorFalling",
                              "talk_3"};
  return kNames.at(static_cast<std::size_t>(animation));
}

void TaxiCharacter::OnEnable() { _setup.lookAtCameraComponent->SetCameraToLook(Camera::Main()); }

void TaxiCharacter::LateUpdate() {
  if (_isVisible) _setup.lookAtCameraComponent->UpdateComponent();
  // Applies to hidden figures too. The city's standing height of 0.35 is below this floor of
  // 0.365, so a figure placed there is lifted by 0.015; the highway's 0.5 is left alone.
  if (transform.Position().y < kLeastHeight) transform.SetPosition(SetY(transform.Position(), kLeastHeight));
}

void TaxiCharacter::SetVisible(bool visible) {
  _isVisible = visible;
  _setup.skeletonAnimation->SetEnabled(visible);
}

void TaxiCharacter::Play(Anim animation, Playback playback, int track) {
  _setup.skeletonAnimation->state.SetAnimation(track, NameOf(animation), playback);
}

void TaxiCharacter::InitializeCharacterOnCity(Ref<RoadTrigger> characterPlaceTrigger,
                                              Ref<CarController> carController) {
  gameObject.SetActive(true);
  transform.SetParent({});
  // The car and the trigger are stored before SetCatchPosition, which reads both.
  _taxiCar = carController;
  ChangeSkin();
  _currentRoadTrigger = characterPlaceTrigger;
  SetCatchPosition();
  StartWaiting();
}

void TaxiCharacter::InitializeCharacterOnHighway(Transform& positionToPlace, Ref<CarController> carController) {
  _taxiCar = carController;
  gameObject.SetActive(true);
  _setup.skeletonAnimation->skeleton.scaleX = -1.f;
  // A zone at (10, 0, 100) puts the figure at (12.5, 0.5, 103), whatever the zone's own height.
  transform.SetPosition(SetY(positionToPlace.Position() + kBesideSeatZone, kHeightOnHighway));
  transform.SetParent(positionToPlace);
  ChangeSkin();
  StartWaiting();
}

void TaxiCharacter::ChangeSkin() {
  const std::string skin = _setup.randomSkeletonAnimation->RunAndGetName();
  // The sex is read from the skin's name and later picks the voice for the spoken phrases. A name
  // with neither word counts as male.
  isMaleCharacter = skin.find("Daughter") == std::string::npos && skin.find("Mama") == std::string::npos;
}

void TaxiCharacter::SetCatchPosition() {
  if (!_currentRoadTrigger) return;
  const Direction side = _currentRoadTrigger->directionOfTrigger;
  if (std::ranges::find(kCompass, side) != kCompass.end()) {
    // Starts from the middle of the tile, so that the first comparison with the car is made from
    // there. A side that is not a single compass point leaves place and axis as they were.
    transform.SetPosition(SetY(_currentRoadTrigger->roadReference->transform.Position(), kStandingHeight));
    _catchPositionOrientation =
        IsNorthOrSouth(side) ? CatchPositionOrientation::Xdirection : CatchPositionOrientation::Zdirection;
  }
  UpdateCatchTaxiPosition(_taxiCar->transform, false);
  // Stays subscribed until WalkAway removes it. Without a trigger the method has already returned,
  // so nothing is subscribed.
  _taxiCar->OnTurnStart.Add({this, &TaxiCharacter::UpdateCatchTaxiPosition});
}

void TaxiCharacter::UpdateCatchTaxiPosition(Transform& currentCarPosition, bool /*isRight*/) {
  const Vec3 fromCar = transform.Position() - currentCarPosition.Position();
  // Only the road's own axis is compared. With the tile's middle at (0, 0, 0) and the car at z =
  // -30 on a Zdirection road, the approach is N and the place is 2 north and 4 east: (4, 0.35, 2).
  const Direction approach = _catchPositionOrientation == CatchPositionOrientation::Zdirection
                                 ? (fromCar.z > 0.f ? Direction::N : Direction::S)
                                 : (fromCar.x > 0.f ? Direction::E : Direction::W);
  const Vec3 middle = _currentRoadTrigger->roadReference->transform.Position();
  const Vec3 place = middle + VectorOf(approach) * kAlongRoad + VectorOf(RightOf(approach)) * kBesideRoad;
  transform.SetPosition(SetY(place, kStandingHeight));
}

void TaxiCharacter::StartWaiting() {
  // Set before the routine starts, since CallTheTaxi loops only in this state.
  currentState = State::WaitingForTaxi;
  type = static_cast<CharacterType>(Random::Range(0, kCharacterTypes));
  switch (type) {
    case CharacterType::Normal:
      StartRoutine(CallTheTaxi(Anim::CallTheTaxiWithSuitCase, Anim::CallTheTaxiWithSuitCaseIdle, kNormalRestSeconds));
      break;
    case CharacterType::Hurrying:
      StartRoutine(CallTheTaxi(Anim::CallTheTaxiWithCatFamily_CatDaughter_bag1,
                               Anim::CallTheTaxiWithCatFamily_CatDaughter_bag2, kHurryingRestSeconds));
      break;
    case CharacterType::Traveler:
      _setup.skeletonAnimation->skeleton.scaleX = -1.f;
      Play(Anim::CallTheTaxiWithCatFamily_CatDaughter_bag1, Playback::Loop);
      break;
  }
}

Routine TaxiCharacter::CallTheTaxi(Anim wave, Anim rest, float restSeconds) {
  while (currentState == State::WaitingForTaxi) {
    // A turn is a wave with chance 0.7. For Normal that averages 0.98 seconds of waving against
    // 1.55 of rest per turn. The state is tested again after each wait, so leaving it ends the
    // loop without another animation.
    const bool waves = Random::Value() < kWaveChance;
    Play(waves ? wave : rest, Playback::Loop);
    co_await Seconds(waves ? kWaveSeconds : restSeconds);
  }
}

void TaxiCharacter::LookAtObject(Vec3 objectToLook) {
  const bool isOnItsRight = Dot(objectToLook - transform.Position(), transform.Right()) > 0.f;
  // Mirrors the figure instead of turning it; a target straight ahead or behind gives 1.
  _setup.skeletonAnimation->skeleton.scaleX = isOnItsRight ? -1.f : 1.f;
}
