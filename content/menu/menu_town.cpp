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
constexpr float kRoadBackZ = kPavementZ + kPavementDepth / 2.f;
/// The town is smaller here than in the game, which leaves room for the sky.
constexpr float kTownScale = 0.62f;

/// Ground across the whole picture, between two depths. Strips lie side by side, so no pixel is painted twice.
Model Strip(float backZ, float frontZ, Color color, float height = 0.f) {
  return Panel({kWidth, frontZ - backZ}, color).OnTop(height).At(0.f, 0.f, (backZ + frontZ) / 2.f);
}

Model Kerb(float z) {
  constexpr float kStone = 1.5f;
  return Block({kStone - 0.06f, 0.19f, 0.34f}, kKerb).Row(27, kRight * kStone).At(0.f, 0.f, z);
}

Model Street() {
  constexpr float kPathFrontZ = 4.2f;
  constexpr Color kSunnyAsphalt = Lerp(kAsphalt, kConcrete, 0.25f);
  const Model dashes = Panel({1.5f, 0.3f}, kMarking).OnTop(0.01f).Row(13, kRight * 3.f).At(0.f, 0.f, -4.6f);
  return Strip(-45.f, kRoadBackZ - kPavementDepth, kGrass, kPavementHeight) +
         Strip(kRoadBackZ - kPavementDepth, kRoadBackZ, kPavement, kPavementHeight) + Kerb(kRoadBackZ) +
         Strip(kRoadBackZ, kPathFrontZ, kSunnyAsphalt, -0.03f) + dashes + Kerb(kPathFrontZ) +
         Strip(kPathFrontZ, 14.f, kGrass, 0.1f);
}

Model Shops() {
  struct Shop {
    float x;
    Buildings::HouseStyle style;
  };
  const std::vector<Shop> shops{
      {20.6f, {.storeys = 2, .wall = kLilac, .roofShape = Roof::Hip, .roof = kPurple}},
      {16.4f, {.storeys = 2, .wall = kMint, .roof = kOrange, .awning = kOrange}},
      {12.2f, {.storeys = 2, .wall = kRose, .roofShape = Roof::RidgeAlongStreet, .roof = kTeal, .awning = kTeal}},
      {8.f, {.storeys = 2, .wall = kButter, .roof = kRed, .shutters = kGreen, .awning = kRed}},
      {3.6f, {.wall = kPowder, .roofShape = Roof::Hip, .roof = kBlue, .shutters = kWhite}},
      {-3.8f, {.wall = kPeach, .roof = kPurple, .shutters = kTeal}},
      {-8.2f, {.storeys = 2, .wall = kPowder, .roof = kOrange, .awning = kBlue}},
      {-12.4f, {.storeys = 2, .wall = kCream, .roofShape = Roof::Hip, .roof = kRed, .awning = kGreen}},
      {-16.6f, {.storeys = 2, .wall = kRose, .roof = kBlue, .awning = kPink}},
      {-20.8f, {.storeys = 2, .wall = kMint, .roofShape = Roof::RidgeAlongStreet, .roof = kPurple}},
  };
  Model row;
  for (const Shop& shop : shops) {
    row += Buildings::House(shop.style).Scaled(kTownScale).At(shop.x, kPavementHeight, -12.6f);
  }
  for (const float x : {-14.5f, -6.f, 5.8f, 14.3f}) {
    row += Props::StreetLamp().Scaled(kTownScale).At(x, kPavementHeight, kRoadBackZ - 0.4f);
  }
  return row;
}

Model Hill(Vec3 size, Color color) { return Dome(1.f, color, 24).Scaled(size).Graded(color.Shaded(0.92f), color); }

Model Countryside() {
  Model land = Hill({34.f, 9.f, 8.f}, Lerp(kLightGrass, kSky, 0.4f)).At(34.f, -1.f, -66.f) +
               Hill({38.f, 8.f, 8.f}, Lerp(kLightGrass, kSky, 0.5f)).At(-30.f, -1.f, -70.f) +
               Hill({22.f, 5.4f, 7.f}, kLightGrass).At(2.f, -1.f, -48.f) +
               Hill({20.f, 7.f, 7.f}, kGrass).At(36.f, -1.f, -46.f).Paired();
  land += Props::RoundTree(kBlossom).Scaled(0.8f).At(0.9f, 0.f, -17.f) +
          Props::FruitTree(kRed).Scaled(0.7f).At(-1.3f, 0.f, -14.f);
  for (const float x : {6.4f, 17.f, 24.f}) land += Props::RoundTree(kLeaf).Scaled(1.05f).At(x, 0.f, -19.f).Paired();
  land += Props::PicketFence(4.4f).Scaled(0.75f).At(0.f, kPavementHeight, -11.f);
  return land + Landmarks::ClockTower().Scaled(0.62f).At(15.5f, 0.f, -24.f);
}

/// The lawn along the bottom of the picture.
Model Garden() {
  Model garden;
  for (int index = 0; index < 16; ++index) {
    const float x = 1.7f + 0.42f * index;
    const float z = 4.9f + 0.55f * (index * 7 % 4);
    garden += Props::Flower(kFlowers[index % kFlowers.size()]).Scaled(0.5f).At(x, 0.1f, z);
    garden += Props::Flower(kFlowers[(index + 2) % kFlowers.size()]).Scaled(0.5f).At(-x, 0.1f, 11.4f - z);
  }
  return garden + Props::Bush(kLightLeaf).Scaled(0.8f).At(7.4f, 0.1f, 6.f).Paired();
}

Model Balloon() {
  const Model envelope =
      WedgedLathe({{0.35f, 0.f}, {1.f, 0.8f}, {1.5f, 1.7f}, {1.55f, 2.4f}, {1.2f, 3.1f}, {0.6f, 3.5f}, {0.f, 3.6f}},
                  {kPink, kWhite, kYellow, kWhite}, 16);
  const Model ropes = Beam({0.3f, -0.6f, 0.f}, {0.35f, 0.f, 0.f}, 0.05f, kDarkWood).Around(4);
  return envelope.Glowing(0.35f) + ropes + BevelledBox({0.7f, 0.5f, 0.7f}, 0.08f, kWood).Raised(-1.1f);
}

}  // namespace

Model Cloud() {
  const auto puff = [](float radius, float x, float y) { return Sphere(radius, kWhite, 14).At(x, y, 0.f); };
  const Model puffs = puff(1.35f, 0.f, 0.5f) + puff(1.f, 1.45f, 0.1f) + puff(1.05f, -1.4f, 0.15f) +
                      puff(0.7f, 2.45f, -0.15f) + puff(0.65f, -2.45f, -0.2f);
  return puffs.Warped([](Vec3 point) { return Vec3(point.x, std::max(point.y, -0.55f), point.z * 0.5f); })
      .Graded(Lerp(kWhite, kPowder, 0.5f), Colors::kWhite)
      .Glowing(0.85f);
}

void Build(GameObject& parent) {
  // From front to back, so that what is hidden is not painted.
  static const ModelMeshes kTown = Garden() + Shops() + Street() + Countryside();
  AddModel(parent, kTown);

  GameObject& fair = parent.CreateChild("Fair", {-18.f, 0.f, -28.f});
  static const ModelMeshes kStand = Landmarks::BigWheelStand();
  AddModel(fair, kStand);
  Landmarks::AddBigWheel(fair);
  fair.transform.SetLocalEulerAngles(kUp * -25.f).SetLocalScale(0.95f);

  static const ModelMeshes kBalloon = Balloon();
  Motion::AddSwinger(parent, kBalloon, {19.f, 13.f, -50.f}, kForward, 5.f, 6.f);
}

}  // namespace Content::MenuTown
