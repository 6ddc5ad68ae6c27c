/*
 * Assembles the props from the kit's primitives, which are joined with + and placed by chained
 * calls. Bank puts its front wall at z = 0, so the doorway, porch, carpet and gold are all
 * measured from the door. MoneySack keeps its finished meshes, whereas the other public functions
 * build a new Model at each call.
 */
#include "content/police/props.h"

#include "content/city/buildings.h"
#include "content/city/props.h"

namespace Content::Police {
namespace {

using namespace Palette;

constexpr Color kDeepGold = Color::Hex(0xE48E16);
constexpr Vec3 kBankHall{13.f, 4.4f, 7.f};
constexpr float kPorchWidth = 7.6f;
constexpr float kPorchDepth = 1.3f;

/// The decal that stands for money all over the town.
Model CoinFace(float radius) {
  // Each layer goes through OnFront once more than the one under it: the rim not at all, the inner
  // disc once, the star twice.
  return (Disc(radius, kDeepGold, 18) + (Disc(radius * 0.86f, kGold, 18) +
                                         Decal(Outlines::Star(radius * 0.6f, radius * 0.3f), kDeepGold).OnFront(0.f))
                                            .OnFront(0.f))
      .Glowing(0.6f);
}

// The heights stack: the columns end at 3.7, where the beam starts, and its 0.5 brings the roof to
// 4.2. The beam is twice kPorchDepth deep about z = 0, so its rear half reaches into the hall.
Model Porch() {
  const Model column =
      Lathe({{0.5f, 0.f}, {0.5f, 0.3f}, {0.34f, 0.42f}, {0.29f, 3.3f}, {0.48f, 3.45f}, {0.48f, 3.7f}}, kWhite, 12);
  const Model columns = (column.At(1.9f, 0.f, 0.f) + column.At(3.2f, 0.f, 0.f)).Paired().At(0.f, 0.f, 0.7f);
  const Model beam = BevelledBox({kPorchWidth, 0.5f, 2.f * kPorchDepth}, 0.08f, kWhite).Raised(3.7f);
  const Model roof = GableRoof({kPorchWidth, 1.9f, 2.f * kPorchDepth}, kTeal, kCream, 0.3f).Raised(4.2f);
  const Model coin = Cylinder(1.f, 0.25f, kGold, 18).Pitched(90.f) + CoinFace(0.95f).OnFront(0.25f);
  return (columns + beam + roof).Glowing(0.25f) + coin.At(0.f, 4.95f, kPorchDepth + 0.25f);
}

Model Doorway() {
  // Outlines are centred, so each arch is raised by half its height to stand on the ground: 3.35 /
  // 2 = 1.675 and 3.1 / 2 = 1.55.
  return Decal(Outlines::Arch({2.7f, 3.35f}), kDeepGold).Raised(1.675f) +
         Decal(Outlines::Arch({2.3f, 3.1f}), kNavy).Raised(1.55f).OnFront(0.f);
}

}  // namespace

const ModelMeshes& MoneySack() {
  static const ModelMeshes kSack = [] {
    const Model cloth = Lathe({{0.f, 0.f},
                               {0.42f, 0.02f},
                               {0.62f, 0.22f},
                               {0.62f, 0.52f},
                               {0.42f, 0.85f},
                               {0.17f, 1.02f},
                               {0.36f, 1.3f},
                               {0.f, 1.2f}},
                              kSand, 12)
                            .Graded(kWood, kSand);
    return (cloth + Torus(0.2f, 0.075f, kRed, 10, 5).Raised(1.02f)).Glowing(0.35f) +
           CoinFace(0.3f).Pitched(-10.f).At(0.f, 0.46f, 0.65f).Around(3);
  }();
  return kSack;
}

Model Bank() {
  const Model windows = Window({1.5f, 2.3f}, kWhite, 2, 3).Raised(2.2f);
  const Model hall = Buildings::Walls(kBankHall, kButter) +
                     HipRoof({kBankHall.x, 2.f, kBankHall.z}, kTeal).Raised(kBankHall.y) +
                     Buildings::AlongSides(windows, {kBankHall.x, kBankHall.z}, 2.3f) +
                     windows.Row(5, kRight * 2.4f).OnBack(kBankHall.z / 2.f);
  // The windows reach from 4.35 to 5.85 on each side, between the porch's beam, which ends at 3.8,
  // and the corner at 6.5.
  const Model front = Doorway() + windows.At(5.1f, 0.f, 0.f).Paired();
  const Model carpet = Props::Patch(Vec2(2.3f, 4.6f), kRed, 2).At(0.f, 0.f, 2.3f);
  return hall.At(0.f, 0.f, -kBankHall.z / 2.f) + front.OnFront(0.f) + Porch() + carpet;
}

Model GoldHeap() {
  Model heap;
  // Rows of four, three, two and one make ten coins. They rise by 0.47, less than a coin's width
  // of 0.54, because each row sits in the gaps of the one below.
  for (int row = 0; row < 4; ++row) heap += CoinFace(0.27f).Row(4 - row, kRight * 0.55f).Raised(0.27f + 0.47f * row);
  return heap.At(0.f, 0.f, 0.12f);
}

Model AlarmBell() {
  const Model bell =
      Lathe({{0.f, 0.f}, {0.5f, 0.f}, {0.36f, 0.2f}, {0.3f, 0.55f}, {0.16f, 0.72f}, {0.f, 0.76f}}, kRed, 12);
  // Lowered by its full height of 0.76, the bell has its top at the origin, the point about which
  // Shakes tilts it.
  return (bell + Sphere(0.13f, kGold, 8)).Raised(-0.76f).Glowing(0.5f).Glossy();
}

Model Roadblock() {
  constexpr Vec3 kBoard{2.9f, 0.5f, 0.14f};
  const Model stripes = Stripes({kBoard.x - 0.1f, kBoard.y - 0.08f}, 7, {kRed, kWhite}).Raised(kBoard.y / 2.f);
  const Model board = Box(kBoard, kWhite) + stripes.OnFront(kBoard.z / 2.f) + stripes.OnBack(kBoard.z / 2.f);
  const Model leg = Box({0.16f, 1.55f, 0.1f}, kSteel) + BevelledBox({0.3f, 0.16f, 0.9f}, 0.05f, kInk) +
                    Sphere(0.2f, kYellow, 8).Raised(1.68f).Glowing();
  const Model trestle = (board.Raised(0.3f) + board.Raised(0.95f)).Glowing(0.4f) + leg.At(1.15f, 0.f, 0.f).Paired() +
                        Shadow({3.4f, 1.2f});
  return trestle.Row(3, kRight * 3.1f) + Props::TrafficCone().At(4.4f, 0.f, 1.f).Paired();
}

Model Cage() {
  constexpr Vec3 kSize{3.3f, 2.9f, 1.5f};
  // Six bars have five gaps, so a step of a fifth of the width, 0.66, puts the outer two on the
  // corners.
  const Model bar = Post(0.05f, kSize.y, kSteel, 6);
  // Bars at the back as well would make a thicket of them.
  const Model bars = bar.Row(6, kRight * (kSize.x / 5.f)).At(0.f, 0.f, kSize.z / 2.f) +
                     bar.At(kSize.x / 2.f, 0.f, -kSize.z / 2.f).Paired();
  const Model sill = BevelledBox({kSize.x + 0.3f, 0.16f, 0.2f}, 0.05f, kPolice).At(0.f, 0.f, kSize.z / 2.f).Around(2) +
                     BevelledBox({0.2f, 0.16f, kSize.z}, 0.05f, kPolice).At(kSize.x / 2.f, 0.f, 0.f).Paired();
  // The star lies at 0.75 + 0.22 = 0.97, just clear of the lid's front face at 1.9 / 2 = 0.95.
  const Model lid = RoundedBox({kSize.x + 0.4f, 0.4f, kSize.z + 0.4f}, 0.16f, kPolice) +
                    Decal(Outlines::Star(0.34f, 0.17f), kGold).Raised(0.2f).OnFront(kSize.z / 2.f + 0.22f);
  return (bars + sill + lid.Raised(kSize.y)).Glowing(0.4f).Glossy();
}

Model Medal() { return Extrusion(Outlines::Star(0.8f, 0.42f), 0.26f, kGold, 0.07f).Glowing(0.7f).Glossy(); }

}  // namespace Content::Police
