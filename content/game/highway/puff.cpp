/*
 * Gives an object two particle bursts that each go off once: balls on the object itself and stars
 * on a child called "Stars". The stars' setup starts as a copy of the cloud's, so both share
 * whatever isn't changed for the stars.
 */
#include "content/game/highway/puff.h"

#include "content/models/kit/kit.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

namespace Content {

using namespace Palette;

void MakePuff(GameObject& object, float size) {
  static const ModelMeshes kBall = Sphere(0.5f, kWhite, 8).Glowing(0.5f);
  static const ModelMeshes kStar = Extrusion(Outlines::Star(0.5f, 0.24f), 0.14f, kWhite).Glowing();
  ParticleSystem::Setup cloud{.loop = false,
                              .rate = 0.f,
                              .bursts = {{0.f, 14}},
                              .shape = ParticleSystem::Shape::Sphere,
                              .radius = 1.2f,
                              .lifetime = {0.5f, 0.9f},
                              .speed = {3.f, 6.f},
                              .size = {1.2f, 2.f},
                              .gravity = -7.f,
                              .drag = 3.f,
                              .sizeOverLife = {{0.f, 0.7f}, {0.2f, 1.f}, {1.f, 0.f}},
                              .mesh = kBall.solid};
  // The copy has to be taken here, because cloud is moved from further down. The stars keep its
  // single burst of 14, its lifetimes, gravity and drag.
  ParticleSystem::Setup stars = cloud;
  stars.speed = {8.f, 13.f};
  stars.size = {0.6f, 1.f};
  stars.spin = {-400.f, 400.f};
  stars.colors = {kToys.begin(), kToys.end()};
  stars.mesh = kStar.solid;
  object.transform.SetLocalScale(size);
  object.Add<ParticleSystem>(std::move(cloud));
  object.CreateChild("Stars", kUp).Add<ParticleSystem>(std::move(stars));
}

}  // namespace Content
