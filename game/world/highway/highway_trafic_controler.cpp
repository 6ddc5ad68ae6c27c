/*
 * Feeds the highway with cars by two routines, one for the player's own direction and one for
 * oncoming traffic. Both turn a wanted distance between cars into time by means of the player's
 * speed, and both end when isTraficControllerActive is cleared. GenerateCar picks the lane, checks
 * that the place is empty and takes a car from a random pool. The cars already on the road are
 * switched on or off through their common parent.
 */
#include "game/world/highway/highway_trafic_controler.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/utility/extensions.h"
#include "game/world/highway/car_autopilot.h"

using namespace Game::CoreExtensions;

namespace {

// In average distances.
constexpr float kPassingGap = 1.5f;
constexpr float kOncomingGap = 3.f;
// The box that must be empty for a car to appear.
constexpr float kClearanceHeight = 1.f;
// Half extents, so the box is 12 long and reaches 6 to either side of the place along z.
constexpr Vec3 kClearanceHalfExtents{0.5f, 0.25f, 6.f};

float PlayerSpeed() { return CarController::instance->GetCurrentSpeed(); }

}  // namespace

HighwayTraficControler::HighwayTraficControler(Setup setup)
    : backEdgePosition(setup.backEdgePosition), frontEdgePosition(setup.frontEdgePosition), _setup(setup) {}

void HighwayTraficControler::Awake() {
  if (!instance) instance = this;
  // By default 3 seconds at a speed of 5, so 15.
  _averageDistance = _setup.averageCreationTime * CarAutopilot::averageMoveSpeed;
}

void HighwayTraficControler::InitPools() {
  // Start and StartGenerators both call this, in whichever order; the flag keeps the pools from
  // being listed twice.
  if (std::exchange(_poolsInited, true)) return;
  for (int i = 0; i < _setup.carsCount; ++i) {
    _carsToSpawnPools.push_back(PoolManager::GetPoolByName("Car" + std::to_string(i)));
  }
}

float HighwayTraficControler::GetLineXPosition(Line line) const {
  // The lanes must stand in the order of the enum's values, which serve as indices; at() throws
  // for a value beyond them.
  const std::array lanes{_setup.leftLineTransform, _setup.centralLineTransform, _setup.rightLineTransform};
  return lanes.at(static_cast<std::size_t>(line))->Position().x;
}

Vec3 HighwayTraficControler::GetPosition(Line line) const {
  // Oncoming cars start at the front edge and the others at the back edge. Only x comes from the
  // lane.
  return SetX((line == Line::Left ? frontEdgePosition : backEdgePosition)->Position(), GetLineXPosition(line));
}

void HighwayTraficControler::SetTraficEnableState(bool enableState, bool setStateImidiately) {
  isTraficControllerActive = enableState;
  if (enableState) StartGenerators();
  // Without the second argument, switching off merely clears the flag, and the generators stop at
  // their next check.
  if (!setStateImidiately) return;
  StopTraficController();
  SetCarsActive(enableState);
}

// Brings the generators and cars in line with a flag that was set on its own, as SetActive does.
void HighwayTraficControler::OnTraficControllerActiveChange() {
  if (isTraficControllerActive) {
    StartGenerators();
  } else {
    StopTraficController();
  }
}

void HighwayTraficControler::StopTraficController() {
  Log::Info("Turn of cars on highway");
  SetCarsActive(false);
}

void HighwayTraficControler::SetCarsActive(bool active) const {
  for (Transform* car : _setup.carsObjectsTransform->Children()) car->gameObject.SetActive(active);
}

void HighwayTraficControler::ShiftAllCarsOnZ(float delta) {
  for (Transform* car : _setup.carsObjectsTransform->Children()) car->Translate(kForward * delta);
  backEdgePosition->Translate(kForward * delta);
  frontEdgePosition->Translate(kForward * delta);
}

void HighwayTraficControler::StartGenerators() {
  InitPools();
  StartRoutine(GeneratePassingCars());
  StartRoutine(GenerateOncomingCars());
}

Routine HighwayTraficControler::GeneratePassingCars() {
  while (isTraficControllerActive) {
    GenerateCar(false);
    const float since = Time::SinceSceneLoad();
    const auto gap = [since] {
      return (Time::SinceSceneLoad() - since) * std::abs(PlayerSpeed() - CarAutopilot::averageMoveSpeed);
    };
    while (isTraficControllerActive && gap() <= kPassingGap * _averageDistance) co_await NextFrame();
  }
}

Routine HighwayTraficControler::GenerateOncomingCars() {
  GenerateCar(true);
  float meanSpeed = PlayerSpeed();
  float samples = 1.f;
  float shift = 0.f;
  float since = Time::SinceSceneLoad();
  while (isTraficControllerActive) {
    // A running mean since the last car: after a first sample of 10, a second of 16 gives 13.
    meanSpeed += (PlayerSpeed() - meanSpeed) / ++samples;
    // At a mean speed of 10 this is 45 / 15, so 3 seconds; a randomless of 0.2 then shifts the
    // next car by up to 0.6 either way.
    const float interval = kOncomingGap * _averageDistance / (meanSpeed + CarAutopilot::averageMoveSpeed);
    if (Time::SinceSceneLoad() > since + interval + shift) {
      GenerateCar(true);
      shift = Random::Range(-interval, interval) * _setup.randomless;
      since = Time::SinceSceneLoad();
      meanSpeed = PlayerSpeed();
      samples = 1.f;
    }
    co_await NextFrame();
  }
}

void HighwayTraficControler::GenerateCar(bool itIsCounterCar) {
  const Line line = itIsCounterCar ? Line::Left : Prob50() ? Line::Central : Line::Right;
  const Vec3 place = GetPosition(line);
  // A car whose place is taken is dropped and not put off; the generators start their next
  // interval regardless.
  if (!Physics::OverlapBox(SetY(place, kClearanceHeight), kClearanceHalfExtents).empty()) return;
  const Ref<Pool> pool = Extensions::RandomOne(_carsToSpawnPools);
  if (const Ref<GameObject> car = pool ? pool->GetPooledObject(place, true) : nullptr) {
    car->Get<CarAutopilot>()->Init(line);
  }
}
