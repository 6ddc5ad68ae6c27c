/*
 * The subject gets a camera, a sun and, on request, a lawn and night around it. SetStage measures
 * the scene once and passes the bounds on to the helpers. What the subject brings along has
 * priority: a camera or sun of its own is used, and one is created only where none exists.
 */
#include "tools/preview/stage.h"

#include "content/palette.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_bend.h"
#include "tools/preview/options.h"

namespace {

constexpr float kFieldOfView = 30.f;
constexpr float kPitch = 24.f;
constexpr float kYaw = 210.f;
constexpr float kMargin = 1.08f;

Bounds BoundsOfEverything() {
  // A scene without renderers gets a box from -1 to 1, so that there is still something to frame.
  if (Renderer::All().empty()) return {-kOne, kOne};
  Bounds all = Renderer::All().front()->WorldBounds();
  for (const Renderer* renderer : Renderer::All()) {
    all.Include(renderer->WorldBounds().min);
    all.Include(renderer->WorldBounds().max);
  }
  return all;
}

/// Backs the camera away from `target` until all of `bounds` fits.
void Frame(Camera& camera, const Bounds& bounds, Vec3 target, Quat rotation) {
  // The height that is visible on either side of the axis per unit of distance, less the margin.
  // At 30 degrees it is 0.268 / 1.08, about 0.248, so a point 1 unit up needs a distance of about
  // 4.
  const float slope = std::tan(Radians(camera.fieldOfView / 2.f)) / kMargin;
  float distance = 1.f;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the number pick the side on each axis: 5 is binary 101, so x and z are at their
    // maximum and y at its minimum.
    const Vec3 point = bounds.min + bounds.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec3 seen = glm::conjugate(rotation) * (point - target);
    // Width is divided by the aspect so that one slope serves both directions. A corner nearer to
    // the camera has a negative z, which adds to the distance it needs.
    distance = std::max(distance, std::max(std::abs(seen.x) / camera.Aspect(), std::abs(seen.y)) / slope - seen.z);
  }
  camera.transform.SetRotation(rotation).SetPosition(target - rotation * kForward * distance);
}

// The first branch that fits wins: a given position, then automatic framing, then a target for the
// subject's own camera, then the turn. With a given position, or with `at` and an own camera,
// `turn` therefore has no effect.
Camera& AimCamera(const Options& options, const Bounds& bounds) {
  const Ref<Camera> own = Camera::Main();
  Camera& camera = own ? *own : GameObject::Create("Camera").Add<Camera>();
  camera.fieldOfView = options.fieldOfView.value_or(own ? own->fieldOfView : kFieldOfView);
  const Vec3 target = options.at.value_or(bounds.Centre());
  if (options.from) {
    camera.transform.SetPosition(*options.from).LookAt(target);
  } else if (!own) {
    Frame(camera, bounds, target, Euler(kPitch, kYaw + options.turn, 0.f));
  } else if (options.at) {
    camera.transform.LookAt(target);
  } else if (options.turn != 0.f) {
    // A subject's own camera turns with what carries it, as a car's does when the car turns.
    Transform& carrier = camera.transform.Parent() ? *camera.transform.Parent() : camera.transform;
    // The turn is multiplied from the left, so it goes round the upright axis and not round the
    // carrier's own tilted one.
    carrier.SetRotation(Euler(Vec3(0.f, options.turn, 0.f)) * carrier.Rotation());
  }
  if (!own) {
    // The clip planes follow the size of the scene: at a distance of 10 with a diagonal of 5, near
    // is 0.5 and far is 40. A subject's own camera keeps its planes.
    const float distance = Distance(camera.transform.Position(), target);
    camera.nearClipPlane = distance / 20.f;
    camera.farClipPlane = 2.f * distance + 4.f * Length(bounds.Size());
  }
  return camera;
}

void AddFloor(const Bounds& bounds) {
  MeshData lawn;
  for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
    lawn.vertices.push_back({.position = corner, .color = Content::Palette::kGrass});
  }
  lawn.indices = {0, 1, 2, 0, 2, 3};
  GameObject& floor = GameObject::Create("Floor");
  // The lawn lies slightly below zero, so that it does not flicker against surfaces at height 0.
  // Its corners are at 1 and -1, so the scale makes it two diagonals wide.
  floor.transform.SetPosition({bounds.Centre().x, -0.01f, bounds.Centre().z}).SetLocalScale(Length(bounds.Size()));
  floor.Add<MeshRenderer>(Mesh::Create(lawn));
}

/// It shines over the camera's left shoulder.
void AddSun(const Camera& camera) {
  GameObject& sun = GameObject::Create("Sun");
  // Only the camera's turn about the upright axis is added, so the sun's height stays the same for
  // every view.
  sun.transform.SetEulerAngles(Light::kDefaultAngles + kUp * camera.transform.EulerAngles().y);
  sun.Add<Light>();
}

void BringNight(Camera& camera) {
  // This needs a sun, so it can run only after SetStage has seen to one.
  Light::Sun()->color = Color::Hex(0x6878B0);
  camera.gameObject.Add<NightLights>().fadeInSeconds = 0.f;
  camera.backgroundColor = Color::Hex(0x1E2A66);
  Atmosphere::Current().ambientColor = Color::Hex(0x7486D2);
  Atmosphere::Current().fogColor = Color::Hex(0x44549E);
}

/// The world bends round the car, as in the game. A close view elsewhere takes the car along, lest what it looks at has
/// sunk below the horizon.
void MoveBendTo(Vec3 target) {
  const Ref<GameObject> car = GameObject::Find("Car");
  // Without a car that carries the bend there is nothing to move.
  if (!car || !car->Get<WorldBend>()) return;
  car->transform.SetPosition({target.x, car->transform.Position().y, target.z});
}

}  // namespace

void SetStage(const Options& options) {
  // Measured before the lawn is added, which would otherwise enlarge the bounds and push the
  // camera back.
  const Bounds bounds = BoundsOfEverything();
  if (options.from && options.at) MoveBendTo(*options.at);
  Camera& camera = AimCamera(options, bounds);
  // The sun comes after the camera, because it takes its direction from it.
  if (!Light::Sun()) AddSun(camera);
  if (options.floor) AddFloor(bounds);
  if (options.night) BringNight(camera);
}
