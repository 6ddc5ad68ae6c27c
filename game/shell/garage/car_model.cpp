/*
 * Keeps a car's availability and shows selection by the colour of its shadow, green or black. A
 * car without a shadow or particles skips those steps.
 */
#include "game/shell/garage/car_model.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace ShopGarage {

void CarModel::Awake() {
  if (!stand.selectedParticles) return;
  stand.selectedParticles->gameObject.SetActive(false);
  stand.selectedParticles->Stop();
}

void CarModel::SetAvailable(const Action<>& callback) {
  _isAvailable = true;
  Select();
  callback();
}

void CarModel::ColourShadow(Color color) {
  constexpr float kSeconds = 0.5f;
  const Ref<SpriteRenderer> shadow = stand.shadow;
  if (!shadow) return;
  // An older tween still running would write its own colour over the new one.
  _shadowTween.Kill();
  shadow->color = color;
  _shadowTween = Tweens::To(
      shadow, [shadow] { return shadow->color; }, [shadow](Color now) { shadow->color = now; }, color, kSeconds);
}

}  // namespace ShopGarage
