/*
 * Builds the plots of the countryside: thickets, wild woods, open glades and large hills. Woods()
 * returns a whole District with its ground colour, while WildWoods(), Glades() and Hills() return
 * bare lists of plots and leave the ground to their caller. Each plot is a sum of props placed
 * round its own origin, and a tree used several times is built once and then copied at other
 * sizes.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

Model Hill(float radius, float height, Color grass) {
  // The profile starts 0.5 below the ground, so that the rim of the mound is buried and shows no
  // gap.
  const Model mound = Lathe(
      {{radius, -0.5f}, {radius * 0.75f, height * 0.5f}, {radius * 0.42f, height * 0.88f}, {0.f, height}}, grass, 12);
  // Both trees are rooted a little below the surface, which has only 12 flat sides and dips
  // between its edges. At 0.3 of the radius the slope is about 0.91 of the height and the fir
  // starts at 0.85; the other tree, 0.6 out, starts at 0.62 where the slope is about 0.67.
  return mound.Graded(kDarkGrass, grass) + Fir().At(radius * 0.3f, height * 0.85f, 0.f) +
         DistantTree().At(-radius * 0.4f, height * 0.62f, radius * 0.45f);
}

Model Reeds() {
  const Model stalk = Post(0.06f, 1.1f, kDarkLeaf, 3) + Capsule(0.1f, 0.4f, kDarkWood, 4).Raised(0.9f);
  return stalk.At(-0.2f, 0.f, 0.f) + stalk.Scaled(0.8f).At(0.15f, 0.f, 0.2f) + stalk.Scaled(1.1f).At(0.1f, 0.f, -0.25f);
}

Model Pond() {
  const Outline plan = Outlines::Ellipse({8.f, 5.6f}, 10);
  // Water on layer 1 lies at 0.024, and the leaf at 0.05 floats clear above it. The sand is larger
  // by 1 each way and shows as a rim.
  return Patch(Outlines::Ellipse({9.f, 6.6f}, 10), kSand) + Patch(plan, kWater, 1).Glossy() +
         Reeds().At(-3.6f, 0.f, 1.4f) + Reeds().Turned(70.f).At(3.4f, 0.f, -1.9f) +
         Disc(0.45f, kLeaf, 6).OnTop(0.05f).At(1.2f, 0.f, 0.8f) + Rock().At(-4.f, 0.f, -3.6f) +
         Fir().Scaled(1.2f).At(3.8f, 0.f, -4.2f) + Bush().At(-4.6f, 0.f, 3.9f);
}

Model LogPile() {
  // Turned about the upright axis and then laid down along z; raising it by its radius of 0.38
  // sets it on the ground. Points that share a height draw the rings on the cut ends: a straw core
  // inside dark bark.
  const Model log =
      BandedLathe({{0.f, -1.4f}, {0.32f, -1.4f}, {0.38f, -1.4f}, {0.38f, 1.4f}, {0.32f, 1.4f}, {0.f, 1.4f}},
                  {kStraw, kDarkWood, kWood, kDarkWood, kStraw}, 6)
          .Pitched(90.f)
          .Raised(0.38f);
  // Logs in a row are 0.76 apart, twice their radius, so they just touch.
  return log.Row(3, kRight * 0.76f).At(-0.76f, 0.f, 0.f) + log.Row(2, kRight * 0.76f).At(-0.38f, 0.66f, 0.f) +
         Shadow({2.8f, 3.2f});
}

/// Open grass with daisies, and tufts wherever what stands on it leaves the ground bare.
Model Meadow(const Model& standing = {}) { return standing + Tufts(standing, kLightGrass) + Daisies(); }

/// A sunny gap in the trees, with flowers and a pile of logs.
Model Glade() {
  // All that stands here goes through Meadow() in one sum, because the tufts can only keep clear
  // of what they are given.
  return Meadow(LogPile().Turned(25.f).At(-1.5f, 0.f, 1.f) + Flower(kYellow).At(2.f, 0.f, 2.5f) +
                Flower(kPink).At(2.6f, 0.f, 1.8f) + Flower(kWhite).At(-3.f, 0.f, 3.4f) +
                DistantTree(kLightLeaf).Scaled(1.2f).At(3.2f, 0.f, -3.4f) + Bush().At(-3.8f, 0.f, -3.2f));
}

Model Boulders() {
  return Rock().Scaled(2.2f).At(-1.f, 0.f, -0.5f) + Rock().Scaled(1.4f).Turned(120.f).At(1.4f, 0.f, 0.8f) +
         Rock().Turned(40.f).At(0.4f, 0.f, 2.2f) + Bush().At(-2.6f, 0.f, 1.8f) +
         Fir().Scaled(1.5f).At(3.4f, 0.f, -3.f) + Fir().Scaled(0.9f).At(-3.8f, 0.f, -3.6f);
}

/// A little farm at the end of a track through the woods.
Model Farmstead() {
  const Model house = House({.footprint = {4.6f, 4.f}, .wall = kCream, .roof = kRed, .roofHeight = 1.9f});
  return Patch(Vec2(11.f), kLightGrass) + house.Turned(15.f).At(-1.2f, 0.f, -1.f) + RailFence(5.f).At(0.5f, 0.f, 4.2f) +
         FruitTree(kRed).At(3.6f, 0.f, 1.6f) + Fir().Scaled(1.2f).At(-4.f, 0.f, -4.f);
}

Model Field(Color crop) {
  // The underside lies on the soil and is never seen, so its faces are dropped.
  const Model ridge =
      Extrusion({{-0.7f, 0.f}, {-0.35f, 0.35f}, {0.35f, 0.35f}, {0.7f, 0.f}}, 9.f, crop).Without(-kUp).Glowing(0.15f);
  // A ridge is 1.4 wide at its foot and the next begins 1.9 further on, which leaves 0.5 of bare
  // soil between them. The colour starts half soil at the foot and reaches the full crop at the
  // top.
  return Patch(Vec2(10.4f), kSoil) +
         ridge.Graded(Lerp(crop, kSoil, 0.5f), crop).Row(5, kRight * 1.9f).At(-3.8f, 0.f, 0.f) +
         RailFence(10.f).At(0.f, 0.f, 5.4f);
}

}  // namespace

District Woods() {
  const Model fir = Fir();
  const Model tree = DistantTree();
  const Model birch = DistantTree(kLightLeaf);
  // One list serves both frontages and backyards, so a change here shows along the streets and
  // behind them.
  const std::vector<Plot> thickets{
      fir.Scaled(1.3f).At(-3.f, 0.f, -2.f) + fir.At(3.f, 0.f, 3.f) + tree.At(2.5f, 0.f, -3.f),
      tree.Scaled(1.3f).At(-2.f, 0.f, 2.5f) + fir.Scaled(1.15f).At(3.f, 0.f, -2.f),
      birch.Scaled(1.15f).At(2.5f, 0.f, 2.f) + fir.Scaled(1.4f).At(-2.5f, 0.f, -2.5f) +
          fir.Scaled(0.8f).At(-3.f, 0.f, 3.f)};
  return {.ground = Lerp(kGrass, kDarkGrass, 0.5f), .frontages = thickets, .backyards = thickets};
}

std::vector<Plot> WildWoods() {
  const Model fir = Fir();
  const Model tree = DistantTree();
  const Model birch = DistantTree(kLightLeaf);
  const Model poplar = Poplar();
  return {fir.Scaled(1.5f).At(-1.f, 0.f, 0.5f) + fir.Scaled(0.9f).At(3.5f, 0.f, -3.5f),
          birch.At(-3.5f, 0.f, -1.f) + birch.Scaled(1.2f).At(0.5f, 0.f, 3.f) + birch.Scaled(0.85f).At(3.f, 0.f, -2.5f),
          poplar.At(-3.f, 0.f, 3.f) + poplar.Scaled(1.2f).At(-1.f, 0.f, 3.8f) + tree.Scaled(1.1f).At(2.5f, 0.f, -2.f),
          fir.Scaled(1.1f).At(-4.f, 0.f, -4.f) + fir.Scaled(1.3f).At(-1.f, 0.f, -3.f) + Bush().At(3.f, 0.f, 3.f),
          tree.Scaled(1.5f).At(1.f, 0.f, 0.f) + Bush(kLightLeaf).At(-3.5f, 0.f, 3.5f)};
}

std::vector<Plot> Glades() {
  // The last is a meadow with nothing standing on it, just tufts and daisies.
  return {Pond(), Glade(), Boulders(), Farmstead(), Field(kLightGrass), Field(kStraw), Meadow()};
}

std::vector<Plot> Hills() {
  return {Hill(17.f, 7.f, kLightGrass), Hill(14.f, 5.f, kGrass), Hill(19.f, 10.f, kLightGrass)};
}

}  // namespace Content::Districts
