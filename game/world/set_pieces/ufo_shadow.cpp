/*
 * Draws the saucer's height as the size and opacity of a shadow on the road. `InitShadow` has to
 * run first, since `ShadowUpdate` compares each height with the one recorded there.
 */
#include "game/world/set_pieces/ufo_shadow.h"

#include "engine/render/sprite_renderer.h"
#include "game/driving/utility/core_extensions.h"

namespace {

constexpr float kDarkest = 0.65f;

}

void UFOShadow::InitShadow() {
  _startScale = transform.LocalScale();
  _startDistanceUFO = UfoDistance();
}

void UFOShadow::ShadowUpdate() {
  const Transform& ufo = *_setup.ufoTransform;
  // If the saucer started 8 above the road and is now at 10, the nearness is 0.8. With the default
  // limits that gives 0.8 of the size and an alpha of 0.3 / 0.6 = 0.5.
  const float nearness = Clamp(_startDistanceUFO / UfoDistance(), _setup.minDistanceCoef, _setup.maxDistanceCoef);
  transform.SetPosition(Game::CoreExtensions::SetY(ufo.Position(), _setup.heightOfRoad))
      .SetEulerAngles({-90.f, ufo.EulerAngles().y, 0.f})
      .SetLocalScale(_startScale * nearness);
  _setup.spRenderer->color.a =
      std::min(InverseLerp(_setup.minDistanceCoef, _setup.maxDistanceCoef, nearness), kDarkest);
}
