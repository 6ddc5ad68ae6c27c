/*
 * Supplies the build functions for coins, chests and the burst of stars. Coins and chests share
 * one animation pattern: an idle clip loops until the trigger "pickUp" starts the clip that ends
 * in the item shrinking away. Clips find their parts by path, so the child names "Model" and "Lid"
 * given while building must match the strings in the clips. Meshes and animator controllers are
 * function statics, made with the first object and shared by the later ones.
 */
#include "content/game/pick_ups/treasure.h"

#include "content/models/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/particle_system.h"
#include "game/driving/scenery/turn_off_particle.h"
#include "game/driving/utility/tags.h"
#include "game/shell/coins/chest.h"
#include "game/shell/coins/coin.h"

namespace Content {

namespace {

using namespace Palette;

constexpr float kAboveRoad = 0.2f;
constexpr float kCoinHeight = 0.95f;
constexpr Color kDeepGold = Color::Hex(0xF59E0B);
constexpr Color kPaleGold = Color::Hex(0xFFF0A0);

/// Loops `idle` until the trigger "pickUp".
SharedController IdleUntilPicked(AnimationClip idle, AnimationClip picked) {
  // No transition leads out of the picked state, so the controller by itself does not go back to
  // idling.
  return std::make_shared<const AnimatorController>(AnimatorController{
      {{.states = {{.name = idle.name, .clip = idle.Looping()}, {.name = picked.name, .clip = picked}},
        .transitions = {{.from = idle.name, .to = picked.name, .trigger = "pickUp"}}}}});
}

void MakeItem(GameObject& root) { root.SetTag(Tags::kItem).SetLayer(Layers::kItems).SetActive(false); }

Model CoinModel() {
  constexpr float kRadius = 0.72f;
  constexpr float kHalfDepth = 0.11f;
  const Model face = Disc(kRadius * 0.76f, kDeepGold, 14) + Decal(Outlines::Star(0.46f, 0.23f), kPaleGold).OnFront(0.f);
  // The cylinder is lowered by half its depth to centre it, then pitched to stand on edge. Its
  // flat sides end up 0.11 before and behind the middle, just where the two faces are put.
  const Model blank = Cylinder(kRadius, 2.f * kHalfDepth, kGold, 14).Raised(-kHalfDepth).Pitched(90.f);
  return (blank + face.OnFront(kHalfDepth) + face.OnBack(kHalfDepth)).Glowing(0.6f).Glossy();
}

SharedController CoinAnimator() {
  AnimationClip spin("Spin", 2.f);
  // The last keys match the first, 360 degrees being the same pose as none, so the loop has no
  // jump.
  spin.Turn("Model", {{0.f, kZero}, {1.f, kUp * 180.f, Ease::InOutQuad}, {2.f, kUp * 360.f, Ease::InOutQuad}})
      .Move("Model", {{0.f, kZero}, {1.f, kUp * 0.25f}, {2.f, kZero}});
  AnimationClip vanish("PickUp", 0.35f);
  // The event sits at the very end of the clip, once the coin has risen and shrunk to a tenth. If
  // the clip is made longer or shorter, all three times of 0.35 have to move with it.
  vanish.Move("Model", {{0.f, kZero}, {0.35f, kUp * 2.f, Ease::OutQuad}})
      .Scale("Model", {{0.f, kOne}, {0.35f, Vec3(0.1f), Ease::InBack}})
      .Call(0.35f, "DisableCoinEvent", &Coin::DisableCoinEvent);
  return IdleUntilPicked(spin, vanish);
}

void BuildCoin(GameObject& root) {
  static const ModelMeshes kModel = CoinModel();
  static const SharedController kAnimator = CoinAnimator();
  MakeItem(root);
  GameObject& model = root.CreateChild("Model", kUp * kCoinHeight);
  const Ref<MeshRenderer> renderer = AddModel(model, kModel);
  root.Add<BlobShadow>(BlobShadow::Setup{.size = {1.f, 0.8f}, .opacity = 0.3f, .groundHeight = 0.f});
  root.Add<SphereCollider>(0.8f, kUp * 0.6f).MarkAsScenery();
  // The lambda holds its own copy of the reference, since the local one is gone when this function
  // returns.
  root.Add<Animator>(kAnimator).PoseOnlyWhen([renderer] { return renderer->IsVisible(); });
  root.Add<Coin>(model.transform);
}

// The chest's front looks along +z.
constexpr Vec3 kChestBox{1.9f, 0.85f, 1.3f};
constexpr float kStrapOffset = 0.62f;

Model ChestBox() {
  const Model strap = Box({0.24f, kChestBox.y, kChestBox.z + 0.08f}, kGold).At(kStrapOffset, 0.f, 0.f).Paired();
  const Model rim = Box({kChestBox.x + 0.1f, 0.14f, kChestBox.z + 0.1f}, kGold).Raised(kChestBox.y - 0.14f);
  // Stretched, the heap is 0.825 wide and 0.55 deep from its middle, which keeps it inside the
  // box's 0.95 and 0.65.
  const Model heap = Dome(0.55f, kPaleGold, 8).Scaled({1.5f, 0.6f, 1.f}).Raised(kChestBox.y).Glowing();
  return BevelledBox(kChestBox, 0.08f, kRed).Grounded().Glowing(0.2f) + (strap + rim).Glowing(0.5f).Glossy() + heap;
}

/// Hinged at the origin.
Model ChestLid() {
  const auto barrel = [](float radius, float width, Color color) {
    return Silhouette(Outlines::Arc({}, radius, 0.f, 180.f, 6), width, color).Scaled({1.f, 0.85f, 1.f});
  };
  const float radius = kChestBox.z / 2.f;
  const Model clasp =
      (RoundedPanel({0.42f, 0.46f}, 0.12f, kGold) + Disc(0.08f, kInk, 8).OnFront(0.f)).OnFront(radius + 0.06f);
  const Model metal =
      barrel(radius + 0.05f, 0.24f, kGold).At(kStrapOffset, 0.f, 0.f).Paired() + clasp + clasp.Turned(180.f);
  // Moving the lid forward by its radius of 0.65 puts its back edge on the origin, so that turning
  // it about x swings it like a hinge.
  return (barrel(radius, kChestBox.x, kRed).Glowing(0.2f) + metal.Glowing(0.5f)).Glossy().At(0.f, 0.f, radius);
}

SharedController ChestAnimator() {
  AnimationClip hop("Idle", 1.6f);
  hop.Move("Model", {{0.f, kZero}, {0.2f, kUp * 0.5f, Ease::OutQuad}, {0.7f, kZero, Ease::OutBounce}})
      .Turn("Model/Lid", {{0.f, kZero}, {0.25f, kRight * -22.f}, {0.7f, kZero, Ease::OutBounce}});
  AnimationClip open("PickUp", 1.8f);
  // The steps overlap: the chest leaps up by 0.35, finishes its turn at 0.55, and the lid swings
  // open from 0.4 to 0.7. It then stays open until 1.5 and shrinks until 1.8. Unlike the coin's
  // clip, this one calls no event at its end.
  open.Move("Model", {{0.f, kZero}, {0.35f, kUp * 2.8f, Ease::OutBack}})
      .Turn("Model", {{0.f, kZero}, {0.55f, kUp * 360.f, Ease::OutQuad}})
      .Turn("Model/Lid", {{0.4f, kZero}, {0.7f, kRight * -115.f, Ease::OutBack}})
      .Scale("Model", {{1.5f, kOne}, {1.8f, Vec3(0.05f), Ease::InBack}});
  return IdleUntilPicked(hop, open);
}

void BuildChest(GameObject& root) {
  static const ModelMeshes kBox = ChestBox();
  static const ModelMeshes kLid = ChestLid();
  static const SharedController kAnimator = ChestAnimator();
  MakeItem(root);
  // A road lays a chest on its back and across the street; this stands it up again, its front along the street.
  GameObject& stand = root.CreateChild("Stand", -kForward * kAboveRoad);
  // The right-hand turn applies first: the chest is yawed about its own upright axis, then
  // pitched. Swapping the two would give another pose. As the root lies on its back, its forward
  // points up, hence the shift along -kForward to reach the road.
  stand.transform.SetLocalRotation(Euler(90.f, 0.f, 0.f) * Euler(0.f, 90.f, 0.f));
  stand.Add<BlobShadow>(BlobShadow::Setup{.size = {kChestBox.x, kChestBox.z}, .groundHeight = 0.f});
  GameObject& model = AddPart(stand, "Model", kBox);
  // The hinge goes on the top back edge of the box. The lid's own shift of 0.65 then brings it
  // back over the middle.
  AddPart(model, "Lid", kLid, {0.f, kChestBox.y, -kChestBox.z / 2.f});
  root.Add<SphereCollider>(0.9f).MarkAsScenery();
  // The animator belongs on the stand, as the clips' paths start at its child "Model". From the
  // root they would have to start with "Stand".
  root.Add<Chest>(Chest::Setup{.animatorRef = stand.Add<Animator>(kAnimator), .chestModelRef = model.transform});
}

void BuildSparkle(GameObject& root) {
  static const ModelMeshes kStar = Extrusion(Outlines::Star(0.5f, 0.24f), 0.14f, kWhite).Glowing();
  root.SetActive(false);
  // All nine stars start at once and live 0.65 seconds at most, so the last is gone before the
  // duration of 0.7 is over.
  root.Add<ParticleSystem>(ParticleSystem::Setup{.duration = 0.7f,
                                                 .loop = false,
                                                 .rate = 0.f,
                                                 .bursts = {{0.f, 9}},
                                                 .radius = 0.4f,
                                                 .coneAngle = 45.f,
                                                 .shapeAngles = {-90.f, 0.f, 0.f},
                                                 .lifetime = {0.45f, 0.65f},
                                                 .speed = {7.f, 11.f},
                                                 .size = {0.9f, 1.4f},
                                                 .spin = {-400.f, 400.f},
                                                 .colors = {kGold, kPaleGold, kWhite},
                                                 .gravity = 20.f,
                                                 .sizeOverLife = {{0.f, 0.6f}, {0.3f, 1.f}, {1.f, 0.f}},
                                                 .mesh = kStar.solid});
  root.Add<TurnOffParticle>();
}

}  // namespace

Template CoinTemplate() { return {"Coin", BuildCoin}; }
Template ChestTemplate() { return {"Chest", BuildChest}; }
Template SparkleTemplate() { return {"CoinPickUpParticle", BuildSparkle}; }

}  // namespace Content
