/*
 * Runs a fire rescue in stages. It picks a house, parks the truck there and, for a tapped window,
 * slides the truck until the crane is level with it and sends the ladder up. The animals ask here
 * for their paths and report back when they are down. Once they are all saved, the ladder folds,
 * the hose comes out and the truck returns to its parking point. `InitFireTruckComponents` and
 * `InitHouseWithFire` must have run before `StartFireExtinguishing`, which uses the crane and the
 * house without a check.
 */
#include "game/missions/fire/fire_mission_controller.h"

#include "engine/render/camera.h"
#include "framework/core/utility/collections.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/car/top_lights.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/fire/fire_car_crane.h"
#include "game/missions/fire/fire_hose.h"
#include "game/missions/fire/fire_window.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/hud/ui_manager.h"

namespace {

constexpr float kParkingSeconds = 1.f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kShortestAudibleSlide = 0.1f;
/// The ladder slides in before the truck moves back.
constexpr float kSecondsBeforeReturn = 1.f;
/// How many points of a save path lie on the ladder.
constexpr std::size_t kLadderPoints = 2;
// From the end of a save path to where an animal stays: along the truck either way, and toward the house.
constexpr float kStandingSpread = 1.f;
constexpr float kStandingShift = 0.5f;

// Reads the points once, so a path stays where it was even if the truck moves afterwards.
std::vector<Vec3> PositionsOf(std::span<const Ref<Transform>> points) {
  std::vector<Vec3> positions;
  for (const Ref<Transform> point : points) positions.push_back(point->Position());
  return positions;
}

}  // namespace

void FireMissionController::Awake() {
  // `OnEnable` and `OnDisable` use this without a check, so it has to be set before either runs.
  _missionsController = gameObject.Get<MissionsController>();
  instance = this;
  _camera = Camera::Main();
}

void FireMissionController::OnEnable() {
  _missionsController->FireTruckInited.Add({this, &FireMissionController::InitFireTruckComponents});
}

void FireMissionController::Start() {
  _fireParticlePool = PoolManager::GetPoolByName(PoolNames::kFireParticle);
  _fireMissionCharacterPool = PoolManager::GetPoolByName(PoolNames::kFireMissionCharacter);
  _setup.fireHose->SetIsEnabled(false);
  // Some houses may start after this does.
  Invoke({this, &FireMissionController::ReportMissingHouses}, 0.f);
}

void FireMissionController::OnDisable() {
  _missionsController->FireTruckInited.Remove({this, &FireMissionController::InitFireTruckComponents});
  DisableTouchGestures();
}

void FireMissionController::InitFireTruckComponents(Ref<GameObject> carModel) {
  const FireTruckComponents& truck = *carModel->Get<FireTruckComponents>();
  _fireCarCrane = truck.FireCarCrane();
  _rightSavePathTransforms = truck.RightSavePathTransforms();
  _leftSavePathTransforms = truck.LeftSavePathTransforms();
  ToggleTopLights(true);
}

void FireMissionController::ToggleTopLights(bool on) const {
  // The lights are optional; a truck model without them is simply left alone.
  if (const Ref<TopLights> lights = _setup.carController->CarModel()->Get<TopLights>()) lights->Toggle(on);
}

void FireMissionController::AddFireHouse(HouseWithFire& house) {
  _housesWithFire.emplace_back(house);
  // Shuffled at every arrival, so the order in which houses register does not decide which burns
  // first.
  Lumo::Utils::ShuffleThis(_housesWithFire);
}

void FireMissionController::ReportMissingHouses() {
  if (_housesWithFire.empty()) Log::Error("No house of this scene can burn: every fire rescue will fail");
}

// Takes houses from the front and moves each to the back, so one that was looked at comes up again
// only after the others. If all are too near, the search still ends: with three houses, three are
// rejected and the fourth look, at the first house again, accepts it. The list must not be empty.
HouseWithFire& FireMissionController::ChooseHouse() {
  for (std::size_t rejected = 0;; ++rejected) {
    HouseWithFire& house = *_housesWithFire.front();
    std::ranges::rotate(_housesWithFire, _housesWithFire.begin() + 1);
    const float distance = Distance(house.transform.Position(), _setup.carController->transform.Position());
    Log::Info("dist to house with fire: {}", distance);
    if (distance >= kLeastHouseDistance || rejected == _housesWithFire.size()) return house;
  }
}

void FireMissionController::InitHouseWithFire() {
  if (_housesWithFire.empty()) return;
  HouseWithFire& house = ChooseHouse();
  _currentHouseWithFire = house;
  house.Init();
  house.OnFireProgressChanged.Add({this, &FireMissionController::SetFireSoundToProgress});
  _waterLeft = 1.f;
  _missionFinished = _showedWarning = false;
  // The share of the tank used per second. With 5 seconds allowed for a window and 4 fires it is 1
  // / 20, so a full tank of 1 lasts 20 seconds.
  _waterSpentForSecond = 1.f / (_setup.maxTimeForWindowExt * static_cast<float>(house.FiresAmount()));
}

void FireMissionController::StartFireExtinguishing() {
  HouseWithFire& house = *_currentHouseWithFire;
  const CarController& car = *_setup.carController;
  OnMissionStarted();
  // Added to the present value, so a second start without undoing the first would raise the plane
  // further.
  _setup.cameraController->cameraRef->nearClipPlane += kNearPlaneRise;
  _setup.cameraController->InitializeFireFightCamera(house);
  house.DisableSmoke();
  UIManager::instance->HideSpeedometer();
  UIManager::instance->HideCoinsPanel();
  UIManager::instance->HidePauseButton();

  // Kept for `OnAnimalWindowTapped`, which chooses the axis of its slide by it.
  _carFacingDirection = car.nextDirection;
  MoveCar(ParkingPoint(), kParkingSeconds);
  // The sign tells the side. If right is (1, 0, 0), a house at an offset of (6, 0, 3) gives 6 and
  // lies on the right, while (-6, 0, 3) gives -6 and lies on the left. Zero counts as right.
  _houseOnRightSide =
      Dot(house.transform.Position() - car.transform.Position(), VectorOf(RightOf(car.movingDirection))) >= 0.f;
  _fireCarCrane->RotateCraneBase(kUp * (_houseOnRightSide ? 90.f : -90.f));
  _waitingForTap = true;
  TouchController::SetActive(false);

  Game::AudioHandler::StartScreaming();
  Game::AudioHandler::StopFireCarSiren();
  Game::AudioHandler::PlayCarBreakSound();
  _fireSound = Lumo::AudioController::Play("fire_burning").Loop(true).Start();
}

// The height comes from the truck, so parking neither lifts nor sinks it.
Vec3 FireMissionController::ParkingPoint() const {
  return Game::CoreExtensions::SetY(_currentHouseWithFire->carPosition->Position(),
                                    _setup.carController->transform.Position().y);
}

void FireMissionController::MoveCar(Vec3 point, float seconds) {
  // A quick tap comes while the truck is still parking, which would then pull the ladder off its window.
  _carMove.Kill();
  _carMove = Tweens::Move(_setup.carController->transform, point, seconds);
}

void FireMissionController::OnAnimalWindowTapped(FireWindow& window) {
  _waitingForTap = false;
  const Ref<FireCarCrane> crane = _fireCarCrane;
  // The index of the coordinate that runs along the street: z when the truck faces north or south,
  // x otherwise.
  const int along = IsNorthOrSouth(_carFacingDirection) ? 2 : 0;
  // How far the crane, not the truck's origin, is from the window. With the window at 42, the
  // crane at 38 and the truck at 40, the shift is 4 and the truck goes to 44, which puts the crane
  // at 42. All are read at the same moment, so this holds even while the truck is moving.
  const float shift = window.transform.Position()[along] - crane->transform.Position()[along];
  if (std::abs(shift) > kShortestAudibleSlide) Game::AudioHandler::PlayFireCarSideMovingSound();

  // The coordinate across the street is the parked one, since a truck that is still on its way has
  // not reached it yet.
  Vec3 point = ParkingPoint();
  point[along] = _setup.carController->transform.Position()[along] + shift;
  MoveCar(point, kSlideSeconds);
  // Waits out the slide, because the crane works out its reach from where it stands when it is
  // told to move.
  Tweens::DelayedCall(kSlideSeconds, {crane, [crane, target = Ref(window)] { crane->MoveToWindow(*target); }});
}

std::vector<Vec3> FireMissionController::CharacterLadderPath() const {
  // The path needs at least these two points, as `first` does not check for them.
  return PositionsOf(std::span(_leftSavePathTransforms).first(kLadderPoints));
}

std::vector<Vec3> FireMissionController::CharacterOnCarPath() const {
  const Transform& car = _setup.carController->transform;
  const std::span points(_houseOnRightSide ? _rightSavePathTransforms : _leftSavePathTransforms);
  std::vector<Vec3> path = PositionsOf(points.subspan(kLadderPoints));
  // The last point varies along the truck by up to 1 either way, so that animals do not all stand
  // on one spot, and lies 0.5 toward the house. It comes on top of the path's own end, which the
  // animal passes first.
  path.push_back(points.back()->Position() + car.Forward() * Random::Range(-kStandingSpread, kStandingSpread) +
                 car.Right() * (_houseOnRightSide ? kStandingShift : -kStandingShift));
  return path;
}

void FireMissionController::OnAnimalSaved() {
  _currentHouseWithFire->OnAnimalSaved();
  // Lets the player choose the next window; the last tap had cleared this.
  _waitingForTap = true;
}

void FireMissionController::OnAllAnimalsSavedHandler() {
  _areAllFireExtinguished = _waitingForTap = false;
  _fireCarCrane->ResetCraneBase();
  ShowHose();
  EnableTouchGestures();
  Game::AudioHandler::StopScreaming();
  StartRoutine(ReturnToParkingPoint());
  OnAllAnimalsSaved();
}

Routine FireMissionController::ReturnToParkingPoint() {
  co_await Seconds(kSecondsBeforeReturn);
  Game::AudioHandler::PlayFireCarSideMovingSound();
  // Takes back the slide to the last window. It starts as the ladder is in and the base begins to
  // turn ahead, so those two movements overlap.
  MoveCar(ParkingPoint(), kParkingSeconds);
}
