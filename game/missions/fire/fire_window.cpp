/*
 * Gives a window its fire or animal and answers taps and water. `Init` takes a particle effect or
 * a character from the rescue's pools; a tap hands an animal window to the rescue, while water
 * hits lower `fireState` until `PutOut` tells both the house and the rescue. `currentWindowType`
 * decides which input counts, and the gauge follows the hits until the finger is lifted.
 */
#include "game/missions/fire/fire_window.h"

#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "game/driving/pools/pool.h"
#include "game/missions/fire/fire_effects.h"
#include "game/missions/fire/fire_hose.h"
#include "game/missions/fire/fire_mission_character.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"

namespace {

constexpr Vec3 kFireOffset{0.1f, 0.7f, 0.f};
constexpr float kGaugeGrowSeconds = 1.f;
constexpr float kGaugeFillSeconds = 0.1f;
constexpr float kGaugeShrinkSeconds = 0.5f;

}  // namespace

void FireWindow::OnEnable() { FireMissionController::OnClickUp.Add({this, &FireWindow::HideGauge}); }

void FireWindow::OnDisable() { FireMissionController::OnClickUp.Remove({this, &FireWindow::HideGauge}); }

// Any type but `Fire` gets an animal, so `Empty` must not be passed. The rescue's current house
// must already be set, since the animal turns towards that house's camera point.
void FireWindow::Init(WindowType type) {
  const FireMissionController& rescue = *FireMissionController::instance;
  currentWindowType = type;
  if (type == WindowType::Fire) {
    fireParticleController = rescue.FireParticlePool()
                                 ->GetPooledObject(transform.Position() + kFireOffset, true)
                                 ->Get<FireParticleController>();
    fireState = 1.f;
    return;
  }
  GameObject& animal = *rescue.FireMissionCharacterPool()->GetPooledObject(transform.Position(), true);
  animal.transform.LookAt(rescue.CurrentHouseWithFire()->cameraPosition->Position());
  animal.transform.SetEulerAngles(kUp * animal.transform.EulerAngles().y);
  fireCharacterRef = animal.Get<FireMissionCharacter>();
  fireCharacterRef->Initialize();
}

void FireWindow::OnPointerPick() {
  FireMissionController& rescue = *FireMissionController::instance;
  if (!rescue.WaitingForTap() || currentWindowType != WindowType::Animal) return;
  // Emptied before the rescue is told, so a second tap on the same window does nothing.
  currentWindowType = WindowType::Empty;
  rescue.OnAnimalWindowTapped(*this);
}

void FireWindow::OnLadderPlaced() { fireCharacterRef->WalkDownTheStairs(); }

bool FireWindow::OnWaterHit() {
  if (currentWindowType != WindowType::Fire) return false;
  // Each hit stands for a fixed slice of time. With 4 seconds to put the fire out, a slice of 0.1
  // would take 0.025, so a full fire would need about 40 hits.
  fireState -= FireHose::waterHitUpdateTime / _setup.fireExtinguishTime;
  fireParticleController->SetState(fireState);
  if (fireState <= 0.f) PutOut();
  ShowGauge(fireState);
  return true;
}

void FireWindow::PutOut() {
  FireMissionController& rescue = *FireMissionController::instance;
  ResetWindow();
  HideGauge();
  rescue.CurrentHouseWithFire()->OnFireExtinguished();
  rescue.OnFireExtinguished(transform.Position());
}

// May be repeated: the exchange leaves the window empty, so the effect is deactivated once for
// each fire. An animal's character is not returned here.
void FireWindow::ResetWindow() {
  if (std::exchange(currentWindowType, WindowType::Empty) == WindowType::Fire) fireParticleController->Deactivate();
}

void FireWindow::ShowGauge(float value) {
  Transform& gauge = _setup.fireBarCanvas->transform;
  gauge.gameObject.SetActive(true);
  gauge.SetLocalPosition(transform.LocalPosition() + kGaugeOffset);
  // A shrink still under way must be stopped, or its completion would switch off the gauge that is
  // being shown again.
  _tweenScale.Kill();
  _tweenScale = Tweens::Scale(gauge, kGaugeScale, kGaugeGrowSeconds).SetEase(Ease::OutBack);
  Tweens::Fill(*_setup.fireSlider, value, kGaugeFillSeconds);
}

void FireWindow::HideGauge() {
  const Ref<GameObject> gauge = _setup.fireBarCanvas;
  // `OnClickUp` reaches every enabled window, so those without a visible gauge leave here.
  if (!gauge->ActiveSelf()) return;
  _tweenScale.Kill();
  _tweenScale =
      Tweens::Scale(gauge->transform, 0.f, kGaugeShrinkSeconds).OnComplete([gauge] { gauge->SetActive(false); });
}
