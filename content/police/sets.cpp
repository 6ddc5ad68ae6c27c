/*
 * Builds three town streets as static scenery, each joined from kit models. Street lays the road,
 * a roadside on either side and the planting behind; Stand turns a model to face the camera and
 * sets it on the far pavement; the public functions add buildings and street furniture. Each of
 * those builds its street on the first call and returns the same object from then on, so callers
 * share it.
 */
#include "content/police/sets.h"

#include "content/city/buildings.h"
#include "content/city/props.h"
#include "content/police/props.h"

namespace Content::Police {
namespace {

using namespace Palette;
using Buildings::HouseStyle;
using Buildings::Roof;

constexpr float kStreetLength = 110.f;

/// On the far side of the street, with its front to the camera.
Model Stand(const Model& model, float x, float back) { return model.Turned(180.f).At(OnPavement(x, back)); }

Model Roadside(Color land, float pavementWidth) {
  const auto strip = [](float from, float to, float height, Color color) {
    return Block({kStreetLength, height, to - from}, color).At(0.f, 0.f, (from + to) / 2.f);
  };
  // The width is measured from kKerbOffset and includes the kerb's 0.3. A width of 3.6 therefore
  // leaves 3.3 of paving, which is also the length given to the joints.
  const float landBegins = kKerbOffset + pavementWidth;
  const Model joints = Panel({0.06f, pavementWidth - 0.3f}, kPavement.Shaded(0.9f)).Row(45, kRight * 2.f);
  return strip(kKerbOffset, kKerbOffset + 0.3f, kGroundHeight, kKerb) +
         strip(kKerbOffset + 0.3f, landBegins, kGroundHeight, kPavement) +
         joints.OnTop(kGroundHeight).At(0.f, 0.f, (kKerbOffset + 0.3f + landBegins) / 2.f) +
         strip(landBegins, 70.f, kGroundHeight, land);
}

// Stand adds 4.8 to each distance, so the rows are placed at z = 20.8, 24.8 and 56.8, on the land
// that Roadside ends at z = 70.
Model Skyline() {
  const Model hill = Dome(14.f, kLightGrass, 14).Scaled({1.4f, 0.5f, 0.6f});
  return Stand(Props::RoundTree().Scaled(1.7f).Row(9, kRight * 9.f), 3.f, 16.f) +
         Stand(Props::Poplar().Scaled(1.6f).Row(9, kRight * 9.f), -1.5f, 20.f) +
         Stand(hill.Row(4, kRight * 30.f), 0.f, 52.f);
}

Model Street(float pavementWidth) {
  // The dashes lie 0.01 higher than the asphalt, because faces in one plane would flicker.
  const Model asphalt = Panel({kStreetLength, 2.f * kKerbOffset}, kAsphalt).OnTop(-0.02f);
  const Model dashes = Panel({1.6f, 0.22f}, kMarking).Row(30, kRight * 3.2f).OnTop(-0.01f);
  return asphalt + dashes + Roadside(kGrass, pavementWidth) + Roadside(kGrass, 2.6f).Turned(180.f) + Skyline();
}

// The number alone decides the look, and the remainders accept any number: shop 5 takes roof shape
// 5 % 4 = 1, RidgeAlongStreet.
Model Shop(std::size_t number) {
  constexpr std::array kRoofShapes{Roof::GableToStreet, Roof::RidgeAlongStreet, Roof::GableToStreet, Roof::Hip};
  return Buildings::House({.storeys = 2,
                           .wall = kWalls[(number * 3 + 1) % kWalls.size()],
                           .roofShape = kRoofShapes[number % kRoofShapes.size()],
                           .roof = kRoofs[number % kRoofs.size()],
                           .awning = kToys[number * 5 % kToys.size()]});
}

/// Wall to wall, beginning at that x.
Model Shops(float x, std::size_t count, float step) {
  Model row;
  for (std::size_t number = 0; number < count; ++number) {
    // A row that runs to the left starts counting at `count`, so that it does not repeat the row
    // on the right. In BankStreet shops 0, 1 and 2 stand at x = 11, 17.5 and 24, and shops 3, 4
    // and 5 at -11, -17.5 and -24.
    row += Stand(Shop(step > 0.f ? number : number + count), x + step * static_cast<float>(number), 6.6f);
  }
  return row;
}

// Laid out with its front towards +z. The half turn in Stand swaps left and right too, so the tree
// at 4.9 here ends up at the cottage's x minus 4.9.
Model Cottage(Color wall, Color roof, Roof shape) {
  const Model house = Buildings::House({.wall = wall, .roofShape = shape, .roof = roof, .shutters = roof});
  const Model garden = Props::PicketFence(3.6f).At(2.8f, 0.f, 5.f) + Props::FlowerBed(2.f, roof).At(2.2f, 0.f, 3.4f);
  return house + garden.Paired() + Props::Patch(Vec2(1.5f, 2.9f), kSand).At(0.f, 0.f, 3.9f) +
         Props::FruitTree(kRed).At(4.9f, 0.f, 0.5f);
}

}  // namespace

const ModelMeshes& ShoppingStreet() {
  // Nine shops, 6.5 apart, run from x = -26 to -26 + 8 * 6.5 = 26, evenly about the middle.
  static const ModelMeshes kStreet = Street(12.f) + Shops(-26.f, 9, 6.5f) +
                                     Stand(Props::StreetLamp().Row(4, kRight * 15.f), 0.f, 2.f) +
                                     Stand(Props::Parasol(kPink), 5.6f, 2.2f) + Stand(Props::Bench(), -10.f, 2.2f) +
                                     Stand(Props::Bunting(15.f).Row(3, kRight * 15.f).Raised(4.2f), 0.f, 2.f);
  return kStreet;
}

const ModelMeshes& CottageStreet() {
  static const ModelMeshes kStreet = Street(3.6f) + Stand(Cottage(kButter, kRed, Roof::GableToStreet), 4.f, 7.6f) +
                                     Stand(Cottage(kMint, kPurple, Roof::Hip), -6.f, 7.6f) +
                                     Stand(Cottage(kRose, kTeal, Roof::RidgeAlongStreet), 14.f, 7.6f) +
                                     Stand(Cottage(kPowder, kOrange, Roof::GableToStreet), -16.f, 7.6f) +
                                     Stand(Props::Bush().Scaled(1.3f), -7.4f, -0.2f) +
                                     Stand(Props::StreetLamp(), 9.f, 1.6f);
  return kStreet;
}

const ModelMeshes& BankStreet() {
  static const ModelMeshes kStreet =
      Street(12.f) + Bank().Turned(180.f).At(kBankDoor) + Shops(11.f, 3, 6.5f) + Shops(-11.f, 3, -6.5f) +
      (Stand(Props::StreetLamp(), 7.3f, 2.f) + Stand(Props::Bush(), 5.4f, 2.7f)).Paired();
  return kStreet;
}

}  // namespace Content::Police
