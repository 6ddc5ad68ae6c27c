/*
 * Fills three pools of one object each: a row of cones, a stack of crates, and a holder with a
 * place on either side of the centre line. The holder names the other two only by their pool
 * names, so the same constants must serve both its setup and the pools. The burst of splinters
 * hangs under the holder, not under the models.
 */
#include "content/city/props.h"
#include "content/game/builders.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/roads/obstacle.h"
#include "game/driving/utility/tags.h"

namespace Content {

namespace {

using namespace Palette;

constexpr char kCones[] = "ObstacleCones";
constexpr char kCrates[] = "ObstacleCrates";
constexpr float kAboveRoad = 0.2f;
/// Far enough from the centre line for a car that keeps to it.
constexpr float kSideOffset = 2.1f;
constexpr Vec3 kSize{1.8f, 1.4f, 1.f};

Template ObstacleModel(std::string name, const ModelMeshes& meshes) {
  // The lambda keeps a reference to the meshes, so they must outlive the pool that calls it. The
  // statics in BuildObstacles do.
  return {std::move(name), [&meshes](GameObject& root) {
            root.SetTag(Tags::kObstacle).SetLayer(Layers::kItems).SetActive(false);
            AddPart(root, "Model", meshes, -kUp * kAboveRoad);
            root.Add<BoxCollider>(kSize, kUp * 0.5f).MarkAsScenery();
          }};
}

GameObject& BuildSplinters(GameObject& holder) {
  static const ModelMeshes kSplinter = Box({0.7f, 0.16f, 0.3f}, kWhite);
  GameObject& effect = holder.CreateChild("DestroyParticle");
  effect.CreateChild("Splinters")
      .Add<ParticleSystem>(ParticleSystem::Setup{.loop = false,
                                                 .rate = 0.f,
                                                 .bursts = {{0.f, 16}},
                                                 .radius = kSideOffset,
                                                 .shapeAngles = {-90.f, 0.f, 0.f},
                                                 .lifetime = 0.9f,
                                                 .speed = {6.f, 11.f},
                                                 .spin = {-500.f, 500.f},
                                                 .colors = {kWood, kOrange, kWhite},
                                                 .gravity = 22.f,
                                                 .sizeOverLife = {{0.7f, 1.f}, {1.f, 0.f}},
                                                 .mesh = kSplinter.solid});
  effect.SetActive(false);
  return effect;
}

void BuildHolder(GameObject& root) {
  root.SetActive(false);
  root.Add<Obstacle>(
      Obstacle::Setup{.obstaclesPoolsNames = {kCones, kCrates},
                      .leftPositionTransform = root.CreateChild("Left", -kRight * kSideOffset).transform,
                      .rightPositionTransform = root.CreateChild("Right", kRight * kSideOffset).transform,
                      .destroyParticle = BuildSplinters(root)});
}

}  // namespace

void BuildObstacles(GameCast& cast) {
  static const ModelMeshes kConesModel = Props::TrafficCone().Row(3, kRight * 0.7f);
  // The orange crate is raised by the height of a plain one to rest on the two below. Scaling
  // comes last and shrinks the spacing too, from 1.3 to 0.91.
  static const ModelMeshes kCratesModel =
      (Props::Crate().Row(2, kRight * 1.3f) + Props::Crate(kOrange).Turned(20.f).Raised(Props::Crate().Extent().max.y))
          .Scaled(0.7f);
  cast.AddPool({kCones, ObstacleModel(kCones, kConesModel), 1});
  cast.AddPool({kCrates, ObstacleModel(kCrates, kCratesModel), 1});
  cast.AddPool({PoolNames::kObstacle, {"Obstacle", BuildHolder}, 1});
}

}  // namespace Content
