/*
 * Assembles a padlock over a car and hands its moving parts to the lock controller as transforms.
 * The ring is a child of the body, so it follows the idle bobbing, which moves the body alone. The
 * four loose quarters hang under a holder of their own, outside that movement. The meshes are
 * static and shared by every padlock.
 */
#include "content/garage/padlock.h"

#include "content/models/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/services/audio/audio_controller_base.h"
#include "game/shell/garage/car_model.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Vec3 kBodySize{1.f, 0.8f, 0.4f};
constexpr float kRingRadius = 0.3f;

Model Body() {
  const Model keyhole = Disc(0.1f, kInk).Raised(0.06f) + Panel({0.08f, 0.22f}, kInk).Raised(-0.08f);
  // Lowered by half its height, the body is centred on its origin, like the four quarters
  // together.
  return RoundedBox(kBodySize, 0.12f, kGold).Glossy().Raised(-kBodySize.y / 2.f) + keyhole.OnFront(kBodySize.z / 2.f);
}

/// The origin is at the foot of the leg that it turns on.
Model Ring() {
  std::vector<Vec3> path{kZero};
  // The path rises from the origin to (0, 0.3), bends over to (-0.6, 0.3) and comes down at (-0.6,
  // 0).
  for (const Vec2& point : Outlines::Arc({-kRingRadius, 0.3f}, kRingRadius, 0.f, 180.f, 8))
    path.emplace_back(point, 0.f);
  path.push_back(kRight * (-2.f * kRingRadius));
  return Tube(path, 0.08f, kChrome).Glossy();
}

/// The four quarters of the body.
GameObject& AddPieces(GameObject& padlock) {
  // Slightly less than half the body each way, so that neighbours start 0.02 apart across and
  // 0.016 apart in height, and their colliders do not overlap.
  constexpr Vec3 kSize = kBodySize * Vec3(0.48f, 0.48f, 1.f);
  static const ModelMeshes kPiece = BevelledBox(kSize, 0.06f, kGold).Glossy().Raised(-kSize.y / 2.f);
  GameObject& holder = padlock.CreateChild("Pieces");
  for (const Vec2& corner : Outlines::Rectangle(Vec2(kBodySize) / 2.f)) {
    GameObject& piece = AddPart(holder, "Piece", kPiece, Vec3(corner, 0.f));
    piece.Add<BoxCollider>(kSize);
    piece.Add<Rigidbody>();
  }
  return holder;
}

SharedController Floating() {
  AnimationClip idle("Idle", 2.f);
  // The name must match the child that `AddPadlock` makes. The first and last keys are equal, so
  // the loop does not jump.
  idle.Looping().Move("Base", {{0.f, kZero}, {1.f, kUp * 0.15f}, {2.f, kZero}});
  return std::make_shared<const AnimatorController>(AnimatorController{{{.states = {{.name = "Idle", .clip = idle}}}}});
}

}  // namespace

LockController& AddPadlock(ShopGarage::CarModel& car) {
  static const ModelMeshes kBody = Body();
  static const ModelMeshes kRing = Ring();
  GameObject& padlock = car.gameObject.CreateChild("Padlock", kUp * 3.2f);
  GameObject& base = AddPart(padlock, "Base", kBody);
  padlock.Add<Animator>(Floating());
  return padlock.Add<LockController>(
      LockController::Setup{.model = car,
                            .lockBase = base.transform,
                            .lockRing = AddPart(base, "Ring", kRing, {kRingRadius, 0.3f, 0.f}).transform,
                            .piecesHolder = AddPieces(padlock).transform,
                            .lockMaterial = MakeMaterial({}),
                            .unlockSound = Lumo::Audio::AudioControllerBase::GetSound("unlock")});
}

}  // namespace Content
