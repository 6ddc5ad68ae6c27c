// Subjects for judging the renderer itself.

#include "content/models/kit/kit.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/particle_system.h"
#include "tools/preview/subject.h"

namespace Content {
namespace {

/// Matt, glossy, glowing and lit at night, from left to right.
void AddFinishes(GameObject& root) {
  // A box and a sphere together show each finish on flat and on curved faces.
  const Model toy = RoundedBox({1.6f, 1.f, 1.6f}, 0.3f, Palette::kTaxi) + Sphere(0.7f, Palette::kFire, 16).Raised(1.7f);
  // The places are 4.5, 1.5, -1.5 and -4.5, centred on zero. They count down because +x is on the
  // left for a camera that looks from +z.
  float x = 4.5f;
  for (const Model& finished : {toy, toy.Glossy(), toy.Glowing(), toy.LitAtNight()}) {
    AddPart(root, "Toy", finished, {x, 0.f, 0.f}).Add<BlobShadow>(BlobShadow::Setup{.size = {1.6f, 1.6f}});
    x -= 3.f;
  }
}

/// Dots, streaks and little meshes.
void AddFountains(GameObject& root) {
  // One setup serves all three fountains and is changed between them, so their order matters: the
  // cubes are added with the stretch that was set for the streaks. The -90 degrees about x turn
  // the jet upward.
  ParticleSystem::Setup fountain{.rate = 40.f,
                                 .shapeAngles = {-90.f, 0.f, 0.f},
                                 .speed = {5.f, 7.f},
                                 .size = {0.2f, 0.4f},
                                 .colors = {Palette::kToys.begin(), Palette::kToys.end()},
                                 .gravity = 9.f,
                                 .sizeOverLife = {{0.7f, 1.f}, {1.f, 0.f}}};
  root.CreateChild("Dots", {4.f, 0.f, -5.f}).Add<ParticleSystem>(fountain);
  fountain.stretch = 0.15f;
  root.CreateChild("Streaks", {0.f, 0.f, -5.f}).Add<ParticleSystem>(fountain);
  fountain.mesh = ModelMeshes(Box(kOne, Colors::kWhite)).solid;
  fountain.spin = 360.f;
  root.CreateChild("Cubes", {-4.f, 0.f, -5.f}).Add<ParticleSystem>(fountain);
}

// The toys stand at z 0 and the fountains at -5, behind them as the camera sees it.
const Subject kRendering("rendering", [](GameObject& root) {
  AddFinishes(root);
  AddFountains(root);
});

}  // namespace
}  // namespace Content
