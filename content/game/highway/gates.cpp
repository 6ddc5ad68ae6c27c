/*
 * Sets up two gates, one on the highway's entry row and one on its return row, with a sign at the
 * entry. Each gate has a pair of booms, and each boom is a post with an arm and an animator. The
 * animators are collected in the cast, for the mission flow that is built later.
 */
#include "content/game/builders.h"
#include "content/highway/layout.h"
#include "content/highway/roadway.h"
#include "content/models/kit/model_meshes.h"

namespace Content {

using namespace Highway;

namespace {

constexpr int kGateColumn = 2;
constexpr float kPostOffset = 4.1f;
constexpr float kSwingSeconds = 0.8f;

SharedController BoomAnimator() {
  AnimationClip up("Open", 1.f);
  // The only key sits at time 0, so the clip itself holds the arm still at 80 degrees; the swing
  // comes from the 0.8 second fades.
  up.Turn("Arm", {{0.f, kForward * 80.f}});
  // When the entrance is closed and the exit opened in one frame, the booms are to end up open.
  return std::make_shared<const AnimatorController>(
      AnimatorController{{{.states = {{.name = "Closed"}, {.name = up.name, .clip = up}},
                           .transitions = {{.to = "Closed", .trigger = "close", .fadeSeconds = kSwingSeconds},
                                           {.to = up.name, .trigger = "open", .fadeSeconds = kSwingSeconds}}}}});
}

Animator& AddBoom(GameObject& gate, float side) {
  static const ModelMeshes kPost = BoomPost();
  static const ModelMeshes kArm = BoomArm();
  static const SharedController kAnimator = BoomAnimator();
  GameObject& boom = AddPart(gate, "Boom", kPost, {0.f, kGroundHeight, side * kPostOffset});
  // The two posts stand 8.2 apart and are turned by -90 and 90 degrees, so their arms face
  // opposite ways.
  boom.transform.SetLocalEulerAngles(kUp * (side * 90.f));
  AddPart(boom, "Arm", kArm, kUp * kBoomHingeHeight);
  return boom.Add<Animator>(kAnimator);
}

}  // namespace

void BuildGates(GameCast& cast) {
  static const ModelMeshes kSign = HighwaySign().Turned(130.f);
  for (const int row : {kEntryTile.y, kReturnTile.y}) {
    GameObject& gate = GameObject::Create("Gate");
    gate.transform.SetPosition(CityMap::PositionOf({kGateColumn, row}));
    for (const float side : {-1.f, 1.f}) cast.booms.emplace_back(AddBoom(gate, side));
    if (row == kEntryTile.y) AddPart(gate, "Sign", kSign, {3.f, kGroundHeight, 6.4f});
  }
}

}  // namespace Content
