/*
 * Gathers what drawing needs to know about one camera: View takes its pose, frustum, layers and
 * the current bend, and Lighting takes sun, ambient light, sky and fog. Both are filled in the
 * constructor and do not follow later changes to the camera.
 */
#include "engine/render/view.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kSunShare = 0.37f;
constexpr float kAmbientShare = 0.74f;
/// Sunlit ground throws back less than the sky gives, and less of the blue.
constexpr Vec3 kBounceShare{0.76f, 0.69f, 0.68f};
/// Stands in for the light from the camera that the mesh shader adds.
constexpr float kFillGain = 1.11f;
constexpr float kThinnestFog = 0.01f;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

// The frustum is built from `viewProjection`, which must stay declared before it.
View::View(const Camera& camera)
    : viewProjection(camera.ViewProjection()),
      frustum(viewProjection),
      eye(camera.transform.Position()),
      right(camera.transform.Right()),
      up(camera.transform.Up()),
      forward(camera.transform.Forward()),
      orthographic(camera.orthographic),
      cullingMask(camera.cullingMask),
      bend(WorldBend::Current()) {}

bool View::Sees(const Renderer& renderer) const {
  // The shift binds tighter than the mask: layer 3 tests bit 3, so a mask of 8 lets it through.
  if ((cullingMask >> renderer.gameObject.Layer() & 1u) == 0) return false;
  const Bounds bounds = renderer.WorldBounds();
  return frustum.Touches(renderer.IsInWorld() ? bend.Apply(bounds) : bounds);
}

Lighting::Lighting(const Camera& camera) : nightLights(NightLights::Current()) {
  const Ref<Light> light = Light::Sun();
  // A light shines along its forward axis, so the sun lies the opposite way.
  toSun = -(light ? light->transform.Forward() : Euler(Light::kDefaultAngles) * kForward);
  sun = (light ? Rgb(light->color) * light->intensity : Rgb(Light::kDaylight)) * kSunShare;

  const Atmosphere& atmosphere = Atmosphere::Current();
  fromAbove = Rgb(atmosphere.ambientColor) * kAmbientShare;
  fromBelow = Rgb(atmosphere.ambientColor) * kBounceShare;
  horizon = atmosphere.fogColor;
  zenith = camera.background == Camera::Background::Sky ? camera.backgroundColor : horizon;
  if (atmosphere.fog) {
    const float reach = Quality::Current().fogReach;
    // Fog from 20 to 70 at a reach of 1 gives a slope of 0.02 and an offset of -0.4, so depth 45
    // has a fog of 0.5. The lower limit prevents a division by zero when start and end meet.
    fogSlope = 1.f / std::max((atmosphere.fogEnd - atmosphere.fogStart) * reach, kThinnestFog);
    fogOffset = -atmosphere.fogStart * reach * fogSlope;
  }
}

Color Lighting::OnGround() const {
  const Vec3 light = glm::min(fromAbove * kFillGain + sun * std::max(toSun.y, 0.f), 1.f);
  return {light.r, light.g, light.b};
}
