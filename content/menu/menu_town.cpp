/*
 * Models the town out of simple solids that are scaled, placed and added together. Garden, shops,
 * street and countryside merge into one set of meshes, while the big wheel and the balloon are
 * added apart from it. Depth runs along z: the lawn starts at 3.8, the road and pavement lie
 * behind it, the shops stand at -12.6 and the farthest hill at -70. The meshes in Build are
 * static, so a second call reuses them.
 */
#include "content/menu/menu_town.h"

#include "content/city/buildings.h"
#include "content/city/landmarks.h"
#include "content/city/motion.h"
#include "content/city/props.h"

namespace Content::MenuTown {
namespace {

using namespace Palette;
using Buildings::Roof;

constexpr float kWidth = 90.f;
constexpr float kPavementDepth = 3.4f;
// The front edge of the pavement, at -9 + 1.7 = -7.3; its back edge is at -10.7.
constexpr float kRoadBackZ = kPavementZ + kPavementDepth / 2.f;
constexpr float kRoadFrontZ = 3.8f;
/// The town is smaller here than in the game, which leaves room for the sky.
constexpr float kTownScale = 0.62f;

/// Ground across the whole picture, between two depths. Strips lie side by side, so no pixel is painted twice.
Model Strip(float backZ, float frontZ, Color color, float height = 0.f) {
  // A panel is placed by its middle, so the road from -7.3 to 3.8 is 11.1 deep and centred at
  // -1.75. backZ must be the smaller of the two.
  return Panel({kWidth, frontZ - backZ}, color).OnTop(height).At(0.f, 0.f, (backZ + frontZ) / 2.f);
}

Model Kerb(float z) {
  constexpr float kStone = 1.5f;
  return Block({kStone - 0.06f, 0.19f, 0.34f}, kKerb).Row(27, kRight * kStone).At(0.f, 0.f, z);
}

Model Street() {
  constexpr Color kSunnyAsphalt = Lerp(kAsphalt, kConcrete, 0.25f);
  // The dashes lie at 0.01 over a road at -0.03; at one height the two surfaces would flicker.
  const Model dashes = Panel({1.5f, 0.3f}, kMarking).OnTop(0.01f).Row(13, kRight * 3.f).At(0.f, 0.f, -4.6f);
  return Strip(-26.f, kRoadBackZ - kPavementDepth, kGrass, kPavementHeight) +
         Strip(kRoadBackZ - kPavementDepth, kRoadBackZ, kPavement, kPavementHeight) + Kerb(kRoadBackZ) +
         Strip(kRoadBackZ, kRoadFrontZ, kSunnyAsphalt, -0.03f) + dashes + Kerb(kRoadFrontZ);
}

Model Shops() {
  struct Shop {
    float x;
    Buildings::HouseStyle style;
  };
  // Neighbours stand 4.2 to 4.4 apart, but 7.4 across the middle, where the fence and two trees
  // from Countryside show in the gap.
  const std::vector<Shop> shops{
      {20.6f, {.storeys = 2, .wall = kLilac, .roofShape = Roof::Hip, .roof = kPurple}},
      {16.4f, {.storeys = 2, .wall = kMint, .roof = kOrange, .awning = kOrange}},
      {12.2f, {.wall = kRose, .roofShape = Roof::RidgeAlongStreet, .roof = kTeal, .awning = kTeal}},
      {8.f, {.storeys = 2, .wall = kButter, .roof = kRed, .shutters = kGreen, .awning = kRed}},
      {3.6f, {.wall = kPowder, .roofShape = Roof::Hip, .roof = kBlue, .shutters = kYellow}},
      {-3.8f, {.wall = kPeach, .roof = kPurple, .shutters = kTeal}},
      {-8.2f, {.storeys = 2, .wall = kPowder, .roof = kOrange, .awning = kBlue}},
      {-12.4f, {.wall = kCream, .roofShape = Roof::Hip, .roof = kRed, .awning = kGreen}},
      {-16.6f, {.storeys = 2, .wall = kRose, .roof = kBlue, .awning = kPink}},
      {-20.8f, {.storeys = 2, .wall = kMint, .roofShape = Roof::RidgeAlongStreet, .roof = kPurple}},
  };
  Model row;
  for (const Shop& shop : shops) {
    // Scaled before it is placed, so that the town's scale does not shrink its position as well.
    row += Buildings::House(shop.style).Scaled(kTownScale).At(shop.x, kPavementHeight, -12.6f);
  }
  for (const float x : {-14.5f, -6.f, 5.8f, 14.3f}) {
    row += Props::StreetLamp().Scaled(kTownScale).At(x, kPavementHeight, kRoadBackZ - 0.4f);
  }
  return row;
}

// The dome has a radius of 1, so the size gives half the width, the height and half the depth: a
// hill of height 10 set at -6 shows a crest 4 up.
Model Hill(Vec3 size, Color color) { return Dome(1.f, color, 24).Scaled(size).Graded(color.Shaded(0.92f), color); }

/// The land falls away behind the shops, which brings the sky down to their roofs.
Model Countryside() {
  // The two farthest hills are blended with the sky, by 0.4 at z = -66 and 0.5 at -70, which reads
  // as haze.
  Model land = Hill({30.f, 10.f, 8.f}, Lerp(kLightGrass, kSky, 0.4f)).At(34.f, -6.f, -66.f) +
               Hill({34.f, 9.5f, 8.f}, Lerp(kLightGrass, kSky, 0.5f)).At(-26.f, -6.f, -70.f) +
               Hill({20.f, 5.4f, 7.f}, kLightGrass).At(2.f, -4.f, -44.f) +
               Hill({20.f, 6.5f, 7.f}, kGrass).At(34.f, -4.f, -42.f).Paired();
  land += Props::RoundTree(kBlossom).Scaled(0.75f).At(0.9f, 0.f, -17.f) +
          Props::FruitTree(kRed).Scaled(0.65f).At(-1.f, 0.f, -14.f);
  for (const float x : {6.4f, 21.f, 26.f}) land += Props::RoundTree(kLeaf).Scaled(0.95f).At(x, 0.f, -19.f).Paired();
  land += Props::PicketFence(4.4f).Scaled(0.75f).At(0.f, kPavementHeight, -11.f);
  return land + Landmarks::ClockTower().Scaled(0.72f).At(13.6f, 0.f, -18.f);
}

/// It stands upright and looks at the camera.
Model Daisy(Color petals) {
  const Model leaf = Decal(Outlines::Ellipse({0.2f, 0.09f}, 8), kDarkLeaf).At(0.1f, 0.f, 0.f).Rolled(30.f);
  // A yellow middle would vanish among yellow petals, so those get an orange one.
  const Model head = Disc(0.075f, petals, 8).Raised(0.1f).Around(5, kForward) +
                     Disc(0.06f, petals == kYellow ? kOrange : kYellow, 8).OnFront(0.f);
  return (Panel({0.03f, 0.34f}, kDarkLeaf).Raised(0.17f) + leaf.Raised(0.06f).Paired() + head.At(0.f, 0.38f, 0.02f))
      .Glowing(0.8f);
}

Model Shrub(Color leaves) {
  const Model puffs = Dome(0.62f, leaves, 14).Raised(0.05f) + Dome(0.42f, leaves, 12).At(0.62f, 0.f, 0.1f).Paired();
  return puffs.Graded(kDarkLeaf, leaves) + Shadow({2.6f, 1.6f});
}

/// The lawn along the bottom of the picture, mown in stripes. Its middle is left to the play button.
Model Garden() {
  constexpr float kDepth = 10.f;
  constexpr int kFlowersASide = 17;
  Model garden = Stripes({30.f, kDepth}, 25, {kLightGrass, Lerp(kLightGrass, kGrass, 0.5f)})
                     .OnTop()
                     .At(0.f, 0.f, kRoadFrontZ + kDepth / 2.f);
  for (int index = 0; index < kFlowersASide; ++index) {
    // Steps that share no factor with the count scatter the flowers evenly.
    const auto scattered = [index](int step) {
      return static_cast<float>(index * step % kFlowersASide) / kFlowersASide;
    };
    const auto daisy = [index](int shift) { return Daisy(kFlowers[(index + shift) % kFlowers.size()]); };
    // Flowers run from 1.6 to 7.36 on either side, which leaves 3.2 free in the middle and stops
    // short of the shrubs at 8.3. Flower 3 stands at x = 2.68 and, as 3 * 7 % 17 = 4, at z = 5.2 +
    // 4 * 4 / 17 = 6.14.
    const float x = 1.6f + 0.36f * index;
    garden += daisy(0).Rolled(20.f * scattered(3) - 10.f).At(x, 0.f, 5.2f + 4.f * scattered(7));
    // Takes other steps and colours than the flower opposite, or the two sides would mirror each
    // other.
    garden += daisy(2).Rolled(20.f * scattered(4) - 10.f).At(-x, 0.f, 5.2f + 4.f * scattered(5));
  }
  return (garden + Shrub(kLightLeaf).At(8.3f, 0.f, 5.2f).Paired()).Raised(0.1f);
}

Model Balloon() {
  const Model envelope =
      WedgedLathe({{0.35f, 0.f}, {1.f, 0.8f}, {1.5f, 1.7f}, {1.55f, 2.4f}, {1.2f, 3.1f}, {0.6f, 3.5f}, {0.f, 3.6f}},
                  {kPink, kWhite, kYellow, kWhite}, 16);
  const Model ropes = Beam({0.3f, -0.6f, 0.f}, {0.35f, 0.f, 0.f}, 0.05f, kDarkWood).Around(4);
  // The ropes run from the basket's rim, at -1.1 + 0.5 = -0.6, up to the mouth of the envelope,
  // where its radius is 0.35.
  return envelope.Glowing(0.35f) + ropes + BevelledBox({0.7f, 0.5f, 0.7f}, 0.08f, kWood).Raised(-1.1f);
}

}  // namespace

Model Cloud() {
  const auto puff = [](float radius, float x, float y) { return Sphere(radius, kWhite, 14).At(x, y, 0.f); };
  const Model puffs = puff(1.35f, 0.f, 0.5f) + puff(1.f, 1.45f, 0.1f) + puff(1.05f, -1.4f, 0.15f) +
                      puff(0.7f, 2.45f, -0.15f) + puff(0.65f, -2.45f, -0.2f);
  // Flattens the underside and halves the depth: the middle puff reaches down to 0.5 - 1.35 =
  // -0.85, and what lies below -0.55 is pressed up to that height.
  return puffs.Warped([](Vec3 point) { return Vec3(point.x, std::max(point.y, -0.55f), point.z * 0.5f); })
      .Graded(Lerp(kWhite, kPowder, 0.3f), Colors::kWhite)
      .Glowing(0.95f);
}

void Build(GameObject& parent) {
  // From front to back, so that what is hidden is not painted.
  static const ModelMeshes kTown = Garden() + Shops() + Street() + Countryside();
  AddModel(parent, kTown);

  GameObject& fair = parent.CreateChild("Fair", {-14.6f, -0.9f, -23.f});
  static const ModelMeshes kStand = Landmarks::BigWheelStand();
  AddModel(fair, kStand);
  Landmarks::AddBigWheel(fair);
  // Turns and shrinks the stand and the wheel together, as both hang on the fair.
  fair.transform.SetLocalEulerAngles(kUp * -25.f).SetLocalScale(0.88f);

  static const ModelMeshes kBalloon = Balloon();
  Motion::AddSwinger(parent, kBalloon, {18.5f, 9.f, -50.f}, kForward, 5.f, 6.f);
}

}  // namespace Content::MenuTown
