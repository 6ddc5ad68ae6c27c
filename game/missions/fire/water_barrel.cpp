#include "game/missions/fire/water_barrel.h"

#include "game/world/pick_ups/spawn_controller.h"

void WaterBarrel::OnEnable() {
  Transform& visual = *_setup.barrelVisual;
  _bob = Tweens::LocalMoveY(visual, visual.LocalPosition().y + _setup.heightOffset, _setup.heightOffsetDuration)
             .SetEase(Ease::Linear)
             .SetLoops(Tween::kEndless, LoopType::Yoyo);
  _spin = Tweens::Rotate(visual, kUp * 360.f, _setup.rotationDuration, RotateMode::FastBeyond360)
              .SetEase(Ease::Linear)
              .SetLoops(Tween::kEndless);
}

void WaterBarrel::OnDisable() {
  _bob.Kill();
  _spin.Kill();
}

void WaterBarrel::PickUp(bool pickedByPlayer) {
  // The last barrel of a mission has all others cleared away, and must not be reported again as one of them.
  gameObject.SetActive(false);
  SpawnController::instance->OnBarrelPicked(roadReference, pickedByPlayer);
}
