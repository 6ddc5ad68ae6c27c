/*
 * Fills village plots with houses, gardens and two larger landmarks. Cottage joins a house, a
 * front garden and a tree, and FrontGarden is also used on its own before the landmarks. Cottages
 * builds the whole District first and passes it to GrowTufts before returning it.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

Model Letterbox(Color paint) {
  return Post(0.08f, 1.f, kDarkWood, 3) + Extrusion(Outlines::Arch({0.5f, 0.5f}, 3), 0.75f, paint).Raised(1.2f);
}

/// The strip between a house and the pavement, with a path up its middle.
Model FrontGarden(const Model& fence, Color flowers) {
  // The fences reach in to 1.15 with the 4.5 pickets and to 1 with the 4.8 hedge, so the path,
  // 0.75 to either side, stays clear.
  return Patch({1.5f, 4.4f}, kPavement).At(0.f, 0.f, 3.8f) + fence.At(3.4f, 0.f, 5.6f).Paired() +
         FlowerBed(2.6f, flowers).At(2.6f, 0.f, 3.7f) + Bush().At(-2.4f, 0.f, 3.4f) +
         Letterbox(flowers).At(-1.3f, 0.f, 4.9f);
}

Model Cottage(const HouseStyle& style, const Model& fence, const Model& tree, Color flowers) {
  // Puts the front wall at z = 2 whatever the depth, so that the path, which begins at 1.6, meets
  // the house. A depth of 5 puts the centre at 2 - 2.5 = -0.5.
  return House(style).At(0.f, 0.f, 2.f - style.footprint.y / 2) + FrontGarden(fence, flowers) +
         tree.At(-5.2f, 0.f, 2.6f);
}

Model PaddlingPool() {
  return BandedLathe({{2.2f, 0.f}, {2.2f, 0.5f}, {1.8f, 0.5f}, {0.f, 0.4f}}, {kPink, kWhite, kShallows}, 10);
}

Model TreeHouse() {
  const Model hut = Block({3.f, 2.f, 2.8f}, kButter) + GableRoof({3.f, 1.2f, 2.8f}, kRed, kButter).Raised(2.f) +
                    Porthole(0.55f).Raised(1.1f).OnFront(1.45f).Around(4) + Block({4.4f, 0.25f, 4.2f}, kWood);
  // The rungs are centred on the middle of the rails and step 0.55 up and 0.275 back, the rails'
  // own slope of 3 up to 1.5 back.
  const Model ladder = Beam({0.45f, 0.f, 3.6f}, {0.45f, 3.f, 2.1f}, 0.14f, kWhite).Paired() +
                       Block({0.9f, 0.1f, 0.14f}, kWhite).Row(5, {0.f, 0.55f, -0.275f}).At(0.f, 1.5f, 2.85f);
  return Lathe({{1.2f, 0.f}, {0.75f, 0.8f}, {0.7f, 3.f}}, kDarkWood, 7) + hut.Raised(2.9f) + ladder +
         RoundTree().Scaled(1.7f).At(-0.6f, 0.f, -3.f) + Pennant(2.f, kBlue).Raised(6.f) + Shadow(3.5f);
}

Model ToadstoolHouse() {
  constexpr float kCap = 3.9f;
  const Model stem = Lathe({{2.3f, 0.f}, {2.5f, 1.2f}, {2.1f, 3.2f}}, kCream, 12).Grounded(0.2f);
  const Model spot = Dome(0.62f, kWhite, 8).Scaled({1.f, 0.3f, 1.f}).Raised(kCap - 0.14f);
  // Each spot is made at the top of the cap and then pitched about the cap's centre, so it slides
  // over the surface: eight at 68 degrees from the top, five at 34.
  const Model cap =
      Dome(kCap, kRed, 16).Glossy() + spot.Pitched(68.f).Around(8) + spot.Pitched(34.f).Turned(20.f).Around(5);
  // At 1.5 up the stem's radius is 2.43, so 2.48 leaves the windows just proud of it, one on
  // either side of the door.
  const Model windows = Porthole(0.55f).Raised(1.5f).OnFront(2.48f).Turned(62.f).Paired();
  // The cap is squashed after its spots are on, so they keep to its surface.
  return stem + cap.Scaled({1.f, 0.75f, 1.f}).Raised(3.f) + Door(kTeal).OnFront(2.5f) + windows + Shadow(4.6f);
}

}  // namespace

District Cottages() {
  const Model pickets = PicketFence(4.5f);
  const Model hedge = Hedge(4.8f);
  const auto style = [](Color wall, Roof shape, Color roof, Color shutters) {
    return HouseStyle{.footprint = {6.4f, 5.f}, .wall = wall, .roofShape = shape, .roof = roof, .shutters = shutters};
  };
  const auto behind = [](Color wall, Color roof) {
    return House({.wall = wall, .roofShape = Roof::Hip, .roof = roof}).At(-1.5f, 0.f, 0.f) +
           DistantTree().At(4.f, 0.f, 3.f);
  };
  const Model garden = FrontGarden(pickets, kPink);
  District cottages{
      .ground = kGrass,
      .groundCover = Daisies(),
      .frontages = {Cottage(style(kButter, Roof::GableToStreet, kRed, kTeal), pickets, RoundTree(), kPink),
                    Cottage(style(kRose, Roof::RidgeAlongStreet, kBlue, kBlue), hedge, FruitTree(kRed), kYellow),
                    Cottage(style(kPowder, Roof::Hip, kOrange, kOrange), pickets, RoundTree(kBlossom), kRed),
                    Cottage(style(kCream, Roof::RidgeAlongStreet, kTeal, kRed), hedge, Poplar(), kPurple),
                    Cottage(style(kMint, Roof::GableToStreet, kPurple, kPink), pickets, FruitTree(kOrange), kYellow)},
      .backyards = {behind(kPeach, kRed), DistantTree().Row(2, {5.f, 0.f, 4.f}) + PaddlingPool().At(3.f, 0.f, -3.f),
                    behind(kLilac, kTeal), DistantTree(kBlossom).At(-3.f, 0.f, 2.f) + DistantTree().At(3.f, 0.f, -2.f),
                    behind(kButter, kBlue)},
      .landmarks = {TreeHouse() + garden, ToadstoolHouse().At(0.f, 0.f, -0.5f) + garden},
      .clearings = {PaddlingPool() + FlowerBed(4.f, kPink).At(3.f, 0.f, 4.5f).Paired()},
  };
  GrowTufts(cottages, kGrass);
  return cottages;
}

}  // namespace Content::Districts
