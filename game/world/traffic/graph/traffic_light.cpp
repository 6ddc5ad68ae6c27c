/*
 * Makes the red and green materials once, starting from a default material if the first lamp has
 * none.
 */
#include "game/world/traffic/graph/traffic_light.h"

namespace Wexo::Traffic {

void TrafficLight::Awake() {
  if (red || green) return;
  red = MakeMaterial(Renderer->material ? *Renderer->material : Material{});
  red->color = {1.f, 0.f, 0.f, 1.f};
  green = MakeMaterial(*red);
  green->color = {0.f, 1.f, 0.f, 1.f};
}

}  // namespace Wexo::Traffic
