/*
 * Builds the farmland district from small models that are turned, moved and added together into
 * plots. Farm() calls the builders, sorts the results into frontages, backyards, landmarks and
 * clearings, and has GrowTufts add grass as the last step. What moves is kept apart from the still
 * models: the windmill's plot carries AddSails, which hangs turning sails on the plot's game
 * object. Tower and sails fit together because both take the same yaw.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

// The hub before the mill is turned. AddSails turns this point by the yaw, so at -60 degrees the
// 2.3 in front of the axis becomes about 1.15 along z and 1.99 sideways.
constexpr Vec3 kWindmillHub{0.f, 5.9f, 2.3f};
/// Toward the traffic on its own side of the street.
constexpr float kWindmillYaw = -60.f;

Model Eyes(float apart) {
  return (Disc(0.11f, kWhite, 5) + Disc(0.06f, kInk, 4).OnFront(0.f)).At(apart, 0.f, 0.f).Paired();
}

// The two distances differ in kind: x is measured from the middle, while y is the full step from
// back to front legs. {0.35, 0.8} puts legs at 0.35 and 0.4 from the centre.
Model Legs(Vec2 apart, float height, Color color) {
  return Post(0.14f, height, color, 3).At(apart.x, 0.f, 0.f).Paired().Row(2, kForward * apart.y);
}

Model Sheep() {
  const Model head = Block({0.55f, 0.6f, 0.6f}, kTyre) + Eyes(0.14f).Raised(0.4f).OnFront(0.3f) +
                     Block({1.f, 0.12f, 0.22f}, kTyre).Raised(0.42f);
  const Model wool = Sphere(0.72f, kWhite, 7).Row(2, kForward * 0.65f) + Dome(0.36f, kWhite, 5).At(0.f, 0.58f, 0.9f);
  return wool.Grounded(0.12f).Glowing(0.25f).Raised(1.f) + head.At(0.f, 1.f, 1.05f) + Legs({0.35f, 0.8f}, 0.6f, kTyre) +
         Shadow({2.f, 2.6f});
}

/// Chubby, with a big pink nose, floppy ears and a bell.
Model Cow() {
  const Model spot = Decal(Outlines::Ellipse({0.62f, 0.5f}, 7), kInk);
  // The body's sides lie at 0.725 and its top at 1.15. Spots at 0.73 and 1.16 stand just clear of
  // the surface, where they cannot flicker against it; a new body size needs new offsets.
  const Model spots = spot.At(-0.45f, 0.15f, 0.f) + spot.Scaled(0.75f).At(0.5f, -0.1f, 0.f);
  const Model body = RoundedBox({1.45f, 1.15f, 2.3f}, 0.42f, kWhite).Grounded(0.15f) +
                     spots.Raised(0.62f).OnSides(0.73f) + spot.Scaled(1.2f).OnTop(1.16f).At(0.15f, 0.f, -0.3f);
  const Model eye = Disc(0.17f, kWhite, 7) + Disc(0.1f, kInk, 5).At(0.f, -0.02f, 0.f).OnFront(0.f) +
                    Disc(0.035f, kWhite, 4).At(0.03f, 0.02f, 0.f).OnFront(0.01f);
  const Model muzzle = BevelledBox({1.f, 0.5f, 0.45f}, 0.16f, kRose) +
                       Disc(0.07f, kPink.Shaded(0.7f), 5).At(0.2f, 0.28f, 0.f).Paired().OnFront(0.225f);
  const Model ear = Block({0.42f, 0.14f, 0.26f}, kWhite).Rolled(-20.f);
  const Model head = RoundedBox({0.95f, 0.85f, 0.8f}, 0.3f, kWhite, 1) + muzzle.At(0.f, 0.f, 0.35f) +
                     eye.At(0.24f, 0.58f, 0.f).Paired().OnFront(0.41f) + ear.At(0.62f, 0.6f, -0.05f).Paired() +
                     Cone(0.12f, 0.34f, kButter, 4).At(0.28f, 0.82f, -0.1f).Paired();
  const Model leg = Post(0.19f, 0.75f, kWhite, 5) + Post(0.21f, 0.18f, kInk, 5);
  const Model tail =
      Beam({0.f, 1.45f, -1.15f}, {0.f, 0.75f, -1.35f}, 0.07f, kWhite) + Sphere(0.13f, kInk, 4).At(0.f, 0.7f, -1.37f);
  return body.Raised(0.62f) + head.At(0.f, 1.25f, 1.3f) + Sphere(0.13f, kGold, 5).Glossy().At(0.f, 1.15f, 1.22f) +
         leg.At(0.42f, 0.f, 0.f).Paired().Row(2, kForward * 1.35f) + tail + Shadow({2.4f, 3.4f});
}

// Half a bale is lathed upright, 0.95 high, then tipped onto its side and mirrored. That makes a
// bale 1.9 long with rings of straw on both ends.
Model HayBale() {
  return BandedLathe({{1.f, 0.f}, {1.f, 0.9f}, {0.62f, 0.95f}, {0.48f, 0.95f}, {0.f, 0.95f}},
                     {kStraw, kButter, kStraw, kButter}, 8)
             .Glowing(0.2f)
             .Rolled(-90.f)
             .Paired()
             .Raised(0.95f)
             .Turned(20.f) +
         Shadow(1.7f);
}

/// Stuffed with straw, in a patched shirt and a floppy hat, with a little bird on one arm that is not afraid of him.
Model Scarecrow() {
  const Model straw = Cone(0.14f, 0.4f, kStraw, 4);
  const Model smile = Decal(Outlines::Arc({0.f, 0.f}, 0.17f, 180.f, 360.f, 6), kDarkWood);
  const Model head = Sphere(0.44f, kCream, 7) + Eyes(0.16f).At(0.f, 0.08f, 0.f).OnFront(0.42f) +
                     smile.At(0.f, -0.08f, 0.f).OnFront(0.43f) +
                     Cone(0.07f, 0.2f, kOrange, 4).Pitched(90.f).At(0.f, -0.02f, 0.42f) +
                     Lathe({{0.85f, 0.25f}, {0.36f, 0.34f}, {0.3f, 0.8f}, {0.f, 0.85f}}, kWood, 7) +
                     Post(0.33f, 0.14f, kRed, 7).Raised(0.36f);
  const Model shirt = RoundedBox({0.95f, 1.05f, 0.5f}, 0.15f, kBlue, 1) +
                      Panel({0.3f, 0.28f}, kYellow).At(-0.18f, 0.35f, 0.f).OnFront(0.26f) +
                      Beam({-1.15f, 0.85f, 0.f}, {1.15f, 0.85f, 0.f}, 0.26f, kBlue);
  const Model bird = Sphere(0.17f, kInk, 4).Scaled({0.9f, 0.9f, 1.3f}) + Sphere(0.1f, kInk, 4).At(0.f, 0.13f, 0.14f) +
                     Cone(0.04f, 0.1f, kOrange, 3).Pitched(90.f).At(0.f, 0.13f, 0.24f);
  // The sleeves lie at 0.85 within the shirt, so raising it by 1.15 brings them to 2. The straw
  // hands at 2 and the bird at 2.3 depend on that sum.
  return Post(0.08f, 1.6f, kDarkWood, 3) + shirt.Raised(1.15f) + straw.Rolled(90.f).At(1.2f, 2.f, 0.f) +
         straw.Rolled(-90.f).At(-1.2f, 2.f, 0.f) + straw.Pitched(180.f).At(0.f, 1.2f, 0.f).Row(3, kRight * 0.25f) +
         head.Raised(2.65f) + bird.Turned(-30.f).At(0.85f, 2.3f, 0.f) + Shadow(0.9f);
}

Model Tractor() {
  // The whole cab is later moved back by 0.7. The lamps belong to it, so their 2.3 ends up at 1.6,
  // which is the front of the 3.2 long bonnet.
  const Model cab =
      (Block({1.4f, 1.1f, 1.4f}, kRed) + Pane(Outlines::Rectangle({1.1f, 0.85f})).Raised(0.6f).OnFront(0.7f).Around(4))
          .Raised(1.6f) +
      Disc(0.17f, kButter, 6).Glowing().At(0.35f, 1.15f, 0.f).Paired().OnFront(2.3f) +
      BevelledBox({1.8f, 0.25f, 1.7f}, 0.1f, kWhite).Raised(2.7f);
  return BevelledBox({1.5f, 1.1f, 3.2f}, 0.25f, kRed).Glossy().Raised(0.6f) + cab.At(0.f, 0.f, -0.7f) +
         Post(0.12f, 1.f, kTyre).At(0.4f, 1.6f, 0.9f) +
         Wheel(0.95f, 0.6f, kYellow, 9).At(1.05f, 0.95f, -0.8f).Paired() +
         Wheel(0.55f, 0.4f, kYellow, 6).At(0.9f, 0.55f, 1.1f).Paired() + Shadow({3.6f, 4.4f});
}

/// Ridges of a crop that run away from the street.
Model Field(Color crop, float height) {
  // A ridge is 1.5 wide at its foot and the step is 2.05, which leaves 0.55 of bare soil between
  // neighbours. Five of them span 9.7 of the 10.8 patch.
  const Model ridge = Extrusion({{-0.75f, 0.f}, {-0.4f, height}, {0.4f, height}, {0.75f, 0.f}}, 9.6f, crop);
  return Patch(Vec2(10.8f), kSoil) +
         ridge.Without(-kUp).Graded(Lerp(crop, kSoil, 0.55f), crop).Glowing(0.15f).Row(5, kRight * 2.05f);
}

// The plants span 8.2, the same as four steps of 2.05 between the field's five ridges. Five rows
// therefore fill all ridges and three, at steps of 4.1, take every other one; four would miss the
// inner ridges. One row would divide by zero. Raising by 0.15 sinks the plants slightly into
// ridges 0.2 high.
Model VegetablePatch(const Model& vegetable, int ridges = 5) {
  return Field(kSoil.Shaded(1.12f), 0.2f) +
         vegetable.Row(ridges, kRight * (8.2f / (ridges - 1))).Row(3, kForward * 3.f).Raised(0.15f);
}

Model Pumpkin() { return Dome(0.75f, kOrange, 6).Grounded(0.2f) + Post(0.1f, 0.3f, kDarkLeaf, 3).Raised(0.7f); }

Model Sunflower() {
  const Model head =
      Decal(Outlines::Star(0.75f, 0.5f, 6), kYellow).Glowing(0.4f) + Disc(0.34f, kDarkWood, 6).OnFront(0.f);
  return Post(0.09f, 1.7f, kLeaf, 3) + head.Pitched(-25.f).OnSides(0.2f).Raised(1.9f);
}

Model Barn() {
  constexpr float kDepth = 6.f;
  const Outline front{{-3.f, 0.f}, {-3.f, 2.8f}, {-2.f, 4.5f}, {0.f, 5.4f}, {2.f, 4.5f}, {3.f, 2.8f}, {3.f, 0.f}};
  // The first row of points is the outer edge, the second runs back along the inner edge. The
  // inner edge lies 0.05 below the gable's top at 5.4, so no gap shows.
  const Outline roof{{-3.45f, 2.6f}, {-2.2f, 4.75f}, {0.f, 5.75f}, {2.2f, 4.75f}, {3.45f, 2.6f},
                     {3.1f, 2.5f},   {2.f, 4.45f},   {0.f, 5.35f}, {-2.f, 4.45f}, {-3.1f, 2.5f}};
  const Model brace = Panel({3.2f, 0.22f}, kWhite).Rolled(42.f).Paired();
  const Model doors =
      Panel({2.9f, 2.7f}, kWhite) + Panel({2.45f, 2.25f}, kRed.Shaded(0.85f)).OnFront(0.f) + brace.OnFront(0.02f);
  return Extrusion(front, kDepth, kRed).Grounded(0.2f) +
         Extrusion(roof, kDepth + 0.8f, kChrome).Faceted().Grounded(0.2f) +
         (doors.Raised(1.35f) + Porthole(0.6f).Raised(3.8f)).OnFront(kDepth / 2).Around(2) +
         AlongSides(Window(Vec2(1.2f)).Raised(1.5f), {6.f, kDepth}, 2.5f) + BoxShadow({6.f, kDepth}, 1.4f);
}

Model Silo() {
  return BandedLathe({{1.5f, 0.f}, {1.5f, 1.8f}, {1.5f, 2.1f}, {1.5f, 3.9f}, {1.5f, 4.2f}, {1.5f, 5.6f}},
                     {kPowder, kWhite}, 10) +
         Dome(1.65f, kRed, 10).Glossy().Raised(5.6f) + Shadow(2.3f);
}

Model WindmillTower() {
  const Model tower = BandedLathe({{2.7f, 0.f}, {2.6f, 0.7f}, {1.7f, 5.3f}}, {kStone, kCream}, 10);
  // The wall leans in by 0.9 over a rise of 4.6, about 11 degrees, hence the pitch of the
  // portholes. At height 3.3 its radius is about 2.09, so 2.12 keeps them just outside it.
  return tower + Lathe({{2.15f, 5.2f}, {1.9f, 6.4f}, {1.1f, 7.3f}, {0.f, 7.7f}}, kRed, 10).Glossy(0.5f) +
         Door(kBlue).Pitched(-9.f).OnFront(2.75f) +
         Porthole(0.5f).Pitched(-11.f).Raised(3.3f).OnFront(2.12f).Around(4) + Shadow(3.9f);
}

// The meshes are built on the first call and reused by later ones. One sail is modelled pointing
// up from the hub, with its cloth to one side, and repeated four times about the forward axis.
void AddSails(GameObject& plot) {
  static const ModelMeshes kSails = [] {
    const Model cloth =
        Box({1.35f, 3.f, 0.08f}, kWhite) + Panel({1.35f, 0.3f}, kRed).Row(3, kUp).Raised(1.5f).OnFront(0.04f).Around(2);
    const Model sail = Box({0.22f, 4.2f, 0.22f}, kDarkWood) + cloth.At(0.75f, 1.15f, 0.f);
    return sail.Glowing(0.25f).Around(4, kForward) + Sphere(0.5f, kYellow, 8);
  }();
  // The pitch tips the axle slightly upward. It belongs to the facing alone: the hub's position is
  // turned by the yaw only, as the tower is.
  const Quat facing = Euler(-6.f, kWindmillYaw, 0.f);
  Motion::AddSpinner(plot, kSails, Euler(0.f, kWindmillYaw, 0.f) * kWindmillHub, kForward, 40.f, facing);
}

}  // namespace

District Farm() {
  const Model fence = RailFence(12.f).At(0.f, 0.f, 5.7f);
  const Model sheep = Sheep();
  const Model cow = Cow();
  const Model hay = HayBale();
  const Model wheat = Field(kStraw, 0.9f);
  const Model flock = sheep.Turned(40.f).At(-3.f, 0.f, 3.f) + sheep.Turned(-70.f).At(2.5f, 0.f, 2.5f) +
                      sheep.Turned(110.f).Scaled(0.7f).At(0.f, 0.f, 0.f) + sheep.Turned(-20.f).At(-2.f, 0.f, -3.f);
  District farm{
      .ground = kLightGrass,
      .groundCover = Daisies(),
      .frontages = {wheat + Scarecrow().Turned(35.f).At(1.f, 0.f, 3.f) + fence,
                    flock + RoundTree().At(3.5f, 0.f, -3.f) + fence, VegetablePatch(Pumpkin()) + fence,
                    Tractor().Turned(50.f).At(-2.f, 0.f, 2.f) + hay.At(3.f, 0.f, 2.f) + hay.At(1.f, 0.f, -2.5f) + fence,
                    VegetablePatch(Sunflower(), 3) + fence,
                    cow.Turned(55.f).At(-2.5f, 0.f, 2.5f) + cow.Turned(-60.f).At(2.5f, 0.f, 0.5f) +
                        FruitTree(kRed).At(-3.f, 0.f, -3.f) + fence,
                    FruitTree(kRed).Row(2, {5.6f, 0.f, 0.6f}).Row(2, kForward * 5.2f) + fence},
      .backyards = {wheat, Field(kLeaf, 0.6f), hay.Row(2, {4.f, 0.f, 3.f}) + DistantTree().At(3.f, 0.f, -3.f), wheat,
                    Field(kPurple, 0.6f)},
      .landmarks = {{WindmillTower().Turned(kWindmillYaw) + fence, AddSails},
                    Barn().At(-1.6f, 0.f, 0.f) + Silo().At(3.7f, 0.f, -1.f) + hay.Scaled(0.7f).At(3.6f, 0.f, 3.4f) +
                        Patch({3.4f, 3.f}, kSand).At(-1.6f, 0.f, 4.5f)},
      .clearings = {VegetablePatch(Dome(0.7f, kLightLeaf, 6).Grounded())},
  };
  // This has to follow the filling of the lists, since it changes the plots in place and a plot
  // added afterwards would stay without tufts.
  GrowTufts(farm, kLightGrass);
  return farm;
}

}  // namespace Content::Districts
