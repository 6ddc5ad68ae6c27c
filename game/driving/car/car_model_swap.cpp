#include "engine/tween/tween.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/hud/ui_manager.h"

namespace {

constexpr float kArrowHeight = 4.3f;
constexpr float kDropHeight = 12.f;
constexpr float kDropSeconds = 1.2f;
/// From the new animator to its first state. It is also the last stretch of the drop.
constexpr float kRebuildSeconds = 0.2f;

}  // namespace

void CarController::InitCarImmediate(CarType carToEnable) {
  const Vec3 place = _carModel->transform.Position();
  const Ref<GameObject> old = TakeModel(carToEnable);
  _carModel->transform.SetPosition(place);
  if (old) old->SetActive(false);
  StartRoutine(RebuildAnimator(old));
}

void CarController::InitCar(CarType carToEnable) {
  _currentCarType = carToEnable;
  const bool isKnown = carToEnable == CarType::Taxi || carToEnable == CarType::Police;
  StartRoutine(SwitchCarAnimation(isKnown ? carToEnable : CarType::FireFight));
}

Ref<GameObject> CarController::TakeModel(CarType type) {
  const Ref<GameObject> old = std::exchange(_carModel, _setup.carSaveController->GetOfType(type)->gameObject);
  _carModel->SetName(kModelName);
  _carModel->transform.SetParent(transform);
  // Level with the car rather than as the old model stands: that one may be leaning in a pose, and the new animator
  // would take the lean for the model's rest.
  _carModel->transform.SetRotation(transform.Rotation());
  _carModel->SetActive(true);
  return old == _carModel ? nullptr : old;
}

Routine CarController::SwitchCarAnimation(CarType type) {
  _carSpeedCoefficient = type == CarType::Taxi     ? _setup.taxiCarSpeedCoefficient
                         : type == CarType::Police ? _setup.policeCarSpeedCoefficient
                                                   : _setup.fireCarSpeedCoefficient;
  const Ref<GameObject> old = TakeModel(type);
  Transform& arrow = _setup.navigationArrow->transform;
  arrow.SetLocalPosition(Game::CoreExtensions::SetY(arrow.LocalPosition(), kArrowHeight));
  Game::AudioHandler::PlayCarChangingSound();
  _carModel->transform.SetLocalPosition(kUp * kDropHeight);
  Tweens::LocalMoveY(_carModel->transform, ModelHeight, kDropSeconds).SetEase(Ease::InCubic);
  co_await Seconds(kDropSeconds - kRebuildSeconds);
  co_await RebuildAnimator(old);
}

Routine CarController::RebuildAnimator(Ref<GameObject> oldModel) {
  Destroy(std::exchange(animator, {}));
  // Another swap may have brought the old model back meanwhile.
  if (oldModel && oldModel != _carModel) oldModel->transform.SetParent(nullptr);
  co_await NextFrame();

  if (!animator) animator = gameObject.Add<Animator>();
  co_await Seconds(kRebuildSeconds);

  if (oldModel && oldModel != _carModel) oldModel->SetActive(false);
  if (animator) animator->SetController(_setup.cityCarAnimatorController);
  FireAnimatorTrigger(CarAnimation::kCarChanged);
  SetCurrentDriveMode(_driveMode);
  UIManager::instance->UpdateSpeedometer(_currentCarType);
}
