#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Lumo {

/// Corrects the size of the orthographic camera on its object for the screen's shape, once, when it wakes.
class SmartAspectRatio final : public Component {
 public:
  struct Aspect {
    /// The long side and the short side.
    int x = 0;
    int y = 0;
    /// 0 leaves the size alone; 2 shows the same width as on the default screen.
    float type = 0.f;
  };

  struct Setup {
    float defaultAspectX = 16.f;
    float defaultAspectY = 9.f;
    /// Widest first: the first that is no wider than the screen is taken.
    std::vector<Aspect> aspects = {{13, 6, 1.f},  {37, 18, 1.f}, {18, 9, 1.f}, {16, 9, 0.f},
                                   {17, 10, 2.f}, {16, 10, 2.f}, {3, 2, 1.f},  {4, 3, 1.f}};
  };
  explicit SmartAspectRatio(Setup setup) : _setup(std::move(setup)) {}

  static float SizeForAspect(float size, float cameraAspect, float type, float defaultAspect);

 private:
  void Awake() override;

  Setup _setup;
};

}  // namespace Lumo
