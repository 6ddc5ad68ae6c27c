/*
 * Turns linear progress into eased progress, using GLM's easing functions between the two ends.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

float Eased(Ease ease, float progress) {
  // Both ends are answered here, because a curve may miss them by rounding and GLM asserts that
  // its input lies from 0 to 1.
  if (progress <= 0.f) return 0.f;
  if (progress >= 1.f) return 1.f;
  switch (ease) {
    // Leaves the switch, so the progress is returned unchanged.
    case Ease::Linear: break;
    case Ease::InSine: return glm::sineEaseIn(progress);
    case Ease::OutSine: return glm::sineEaseOut(progress);
    case Ease::InOutSine: return glm::sineEaseInOut(progress);
    case Ease::InQuad: return glm::quadraticEaseIn(progress);
    case Ease::OutQuad: return glm::quadraticEaseOut(progress);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
    case Ease::InCubic: return glm::cubicEaseIn(progress);
    case Ease::OutCubic: return glm::cubicEaseOut(progress);
    case Ease::InBack: return glm::backEaseIn(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::OutElastic: return glm::elasticEaseOut(progress);
    case Ease::OutBounce: return glm::bounceEaseOut(progress);
  }
  return progress;
}
