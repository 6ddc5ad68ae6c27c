/*
 * Sends the object to its resting or its swollen size at each repeated call, whichever its present
 * scale is farther from. The running tween is killed first, so two never pull on the scale at
 * once.
 */
#include "game/driving/scenery/endless_pulsator.h"

void EndlessPulsator::Rescale() {
  _scaleTween.Kill();
  const Vec3 scale = transform.LocalScale();
  const bool isSwollen = SquaredLength(scale - _setup.expectedScale) < SquaredLength(scale - _defaultScale);
  _scaleTween =
      isSwollen ? ScaleTo(_defaultScale) : ScaleTo(_setup.expectedScale).SetDelay(_setup.restTime).SetEase(_setup.ease);
}

Tween EndlessPulsator::ScaleTo(Vec3 scale) {
  return Tweens::Scale(transform, scale,
                       _setup.useScaleAsTime ? Distance(transform.LocalScale(), scale) : _setup.scaleTime);
}
