/*
 * Adapts an orthographic camera to the screen by finding the first table entry that the screen's
 * ratio reaches and scaling the size by that entry's type.
 */
#include "framework/core/layout/smart_aspect_ratio.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Lumo {

float SmartAspectRatio::SizeForAspect(float size, float cameraAspect, float type, float defaultAspect) {
  // Type 2 divides by the camera's aspect alone: size 5 with default 1.6 and aspect 1.28 becomes
  // 6.25, and the width stays 8. Type 1 divides by the mean of the two aspects.
  return size * defaultAspect / ((defaultAspect - cameraAspect) * (1.f - type / 2.f) + cameraAspect);
}

void SmartAspectRatio::Awake() {
  const bool isLandscape = Screen::Height() < Screen::Width();
  const float ratio = isLandscape ? Screen::Aspect() : 1.f / Screen::Aspect();
  const float defaultAspect =
      isLandscape ? _setup.defaultAspectX / _setup.defaultAspectY : _setup.defaultAspectY / _setup.defaultAspectX;
  if (Approximately(ratio, defaultAspect)) return;

  // Whole hundredths let a nominal ratio match its own entry: 4:3 gives 133 on both sides.
  const int hundredths = RoundToInt(ratio * 100.f);
  const auto entry = std::ranges::find_if(_setup.aspects, [hundredths](const Aspect& aspect) {
    return aspect.y > 0 && hundredths >= aspect.x * 100 / aspect.y;
  });
  if (entry != _setup.aspects.end() && entry->type != 0.f) {
    Camera& camera = *gameObject.Get<Camera>();
    camera.orthographicSize = SizeForAspect(camera.orthographicSize, camera.Aspect(), entry->type, defaultAspect);
  }
  Destroy(this);
}

}  // namespace Lumo
