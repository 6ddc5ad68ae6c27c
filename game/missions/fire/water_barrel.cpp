#include "game/missions/fire/water_barrel.h"

#include <limits>

#include "game/world/pick_ups/spawn_controller.h"

namespace {
/// Many, but not endless: a sequence plays each part to its end.
constexpr int kRuns = std::numeric_limits<int>::max();
}  // namespace

void WaterBarrel::OnEnable() {
  Transform& visual = *_setup.barrelVisual;
  _sequence = Tweens::NewSequence()
                  .Append(Tweens::LocalMoveY(visual, visual.LocalPosition().y + _setup.heightOffset,
                                             _setup.heightOffsetDuration)
                              .SetEase(Ease::Linear)
                              .SetLoops(kRuns, LoopType::Yoyo))
                  .Join(Tweens::Rotate(visual, kUp * 360.f, _setup.rotationDuration, RotateMode::FastBeyond360)
                            .SetEase(Ease::Linear)
                            .SetLoops(kRuns));
}

void WaterBarrel::OnDisable() { _sequence.Kill(); }

void WaterBarrel::PickUp(bool pickedByPlayer) {
  // The last barrel of a mission has all others cleared away, and must not be reported again as one of them.
  gameObject.SetActive(false);
  SpawnController::instance->OnBarrelPicked(roadReference, pickedByPlayer);
}
