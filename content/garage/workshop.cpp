/*
 * Models the things that furnish the garage's wall and floor, each built from simple solids and
 * flat decals and returned by value, with no state between calls. The helpers at the top make
 * parts that the public functions arrange. What stands on the floor is modelled upwards from y 0;
 * what hangs on the wall is modelled round its middle or, for the shelves, from the top of the
 * board. The caller relies on these origins when it places them.
 */
#include "content/garage/workshop.h"

namespace Content::Workshop {
namespace {

using namespace Palette;

/// Each decal in front of the one before.
Model Layered(std::initializer_list<Model> layers) {
  Model picture;
  // The depth grows before it is used: the first layer lies at 0.01, the second at 0.02. Layers in
  // one plane would flicker, and a later layer covers an earlier one, so the order of the list
  // matters.
  for (float depth = 0.f; const Model& layer : layers) picture += layer.At(0.f, 0.f, depth += 0.01f);
  return picture;
}

Model FlatHouse(Vec2 size, Color wall, Color roof) {
  // Half the width of the roof. For a house 0.5 wide it is 0.31, which overhangs the wall by 0.06
  // on each side.
  const float eaves = size.x * 0.62f;
  return Layered({Panel(size, wall).Raised(size.y / 2.f),
                  Decal({{-eaves, size.y}, {eaves, size.y}, {0.f, size.y + eaves * 0.8f}}, roof) +
                      Panel(Vec2(size.x * 0.22f), kDarkGlass).Row(2, kRight * size.x * 0.42f).Raised(size.y * 0.65f)});
}

Model Spanner(float length) {
  const Outline jaw{{-0.07f, -0.14f}, {0.07f, -0.14f}, {0.16f, 0.f},    {0.11f, 0.15f},  {0.06f, 0.15f},
                    {0.06f, 0.f},     {-0.06f, 0.f},   {-0.06f, 0.15f}, {-0.11f, 0.15f}, {-0.16f, 0.f}};
  // The handle hangs down from the origin, as with the other tools, so that the board can line
  // them all up at one height.
  return Box({0.11f, length, 0.05f}, kChrome).Raised(-length) + Extrusion(jaw, 0.06f, kChrome);
}

Model Hammer() {
  return Post(0.05f, 0.9f, kRed).Raised(-0.9f) + BevelledBox({0.42f, 0.18f, 0.14f}, 0.03f, kSteel).Raised(-0.08f);
}

Model Screwdriver(Color grip) {
  // The blade reaches up to -0.27, a little way into the grip, which ends at -0.3.
  return Capsule(0.08f, 0.42f, grip, 6).Raised(-0.3f) + Post(0.025f, 0.45f, kChrome).Raised(-0.72f);
}

Model Shelf() {
  const Model bracket = Beam({0.7f, -0.35f, 0.f}, {0.7f, -0.05f, 0.35f}, 0.07f, kDarkWood).Paired();
  // The board's upper face is at y 0, so whatever is modelled from its foot stands on the shelf
  // without being raised.
  return BevelledBox({2.f, 0.1f, 0.55f}, 0.03f, kWood).At(0.f, -0.1f, 0.28f) + bracket;
}

Model PaintCan(Color paint, float height) {
  constexpr float kRadius = 0.19f;
  // Five points make four bands, one for each colour: a chrome foot, the paint, a chrome rim and
  // the painted lid. On a can 0.42 high the paint runs from 0.063 to 0.357.
  return BandedLathe(
      {{kRadius, 0.f}, {kRadius, height * 0.15f}, {kRadius, height * 0.85f}, {kRadius, height}, {0.f, height}},
      {kChrome, paint, kChrome, paint}, 10);
}

Model Cup() {
  // The bowl's profile starts at 0.1, which is the height of the wooden base beneath it.
  const Model bowl =
      Lathe({{0.16f, 0.1f}, {0.04f, 0.18f}, {0.04f, 0.3f}, {0.2f, 0.42f}, {0.25f, 0.7f}, {0.f, 0.68f}}, kGold, 10);
  const Model handles = Torus(0.1f, 0.025f, kGold, 8, 4).Pitched(90.f).At(0.27f, 0.55f, 0.f).Paired();
  return (bowl + handles).Glossy().Glowing(0.4f) + Block({0.36f, 0.1f, 0.36f}, kDarkWood);
}

}  // namespace

Model TownWindow() {
  constexpr Vec2 kGlassSize{3.2f, 2.f};
  constexpr float kSill = -kGlassSize.y / 2.f;
  const Model cloud = Disc(0.2f, kWhite) + Disc(0.14f, kWhite).At(0.24f, -0.05f, 0.f).Paired();
  const Model houses = FlatHouse({0.5f, 0.6f}, kButter, kRed).At(1.1f, 0.f, 0.f) +
                       FlatHouse({0.45f, 0.42f}, kRose, kBlue).At(0.5f, 0.f, 0.f) +
                       FlatHouse({0.5f, 0.52f}, kCream, kPurple).At(-1.05f, 0.f, 0.f);
  // From back to front: the sky, the sun with the clouds, the hill, the houses. The hill is a half
  // disc of radius 1, stretched to 3.2 wide so that it just spans the glass, and 0.6 high. It and
  // the houses rise from the sill, since the glass is centred on the origin.
  const Model view =
      Layered({Panel(kGlassSize, kSky).Graded(kGlass, Lerp(kSky, kBlue, 0.25f)),
               Disc(0.27f, kYellow, 16).At(-1.1f, 0.55f, 0.f) + cloud.At(1.f, 0.55f, 0.f) +
                   cloud.Scaled(0.7f).At(-0.1f, 0.35f, 0.f),
               Decal(Outlines::Arc({}, 1.f, 0.f, 180.f, 10), kLightGrass).Scaled({1.6f, 0.6f, 1.f}).Raised(kSill),
               houses.Raised(kSill)});
  // The two inner bars are a third of the width apart, at about 0.53 on either side of the middle,
  // and so divide the glass into three equal panes.
  const Model frame =
      Box({0.12f, kGlassSize.y, 0.16f}, kWhite).Row(2, kRight * kGlassSize.x).Raised(kSill) +
      Box({0.06f, kGlassSize.y, 0.16f}, kWhite).Row(2, kRight * kGlassSize.x / 3.f).Raised(kSill) +
      BevelledBox({kGlassSize.x + 0.4f, 0.14f, 0.4f}, 0.04f, kWhite).Row(2, kUp * kGlassSize.y).Raised(-0.07f);
  return view.Glowing() + frame.Glowing(0.5f).At(0.f, 0.f, 0.08f);
}

Model ToolBoard() {
  const Model board = Extrusion(Outlines::Rounded(Outlines::Rectangle({2.1f, 1.5f}), 0.15f), 0.1f, kNavy, 0.03f);
  // The tools hang from y 0.42, so the longest end at -0.48, well within the board, whose lower
  // edge is at -0.75.
  const Model tools = Spanner(0.9f).At(0.75f, 0.f, 0.f) + Spanner(0.65f).At(0.38f, 0.f, 0.f) +
                      Hammer().At(-0.08f, 0.f, 0.f) + Screwdriver(kYellow).At(-0.5f, 0.f, 0.f) +
                      Screwdriver(kGreen).At(-0.78f, 0.f, 0.f);
  return board + tools.Glowing(0.4f).At(0.f, 0.42f, 0.12f);
}

Model Clock() {
  // Each hand is raised before it is rolled, so that it turns about the clock's centre and not its
  // own. The long one reaches from 0.02 behind the centre to 0.24 beyond it.
  const Model hands =
      Panel({0.05f, 0.26f}, kInk).Raised(0.11f).Rolled(60.f) + Panel({0.06f, 0.2f}, kInk).Raised(0.08f).Rolled(-55.f);
  const Model face =
      Layered({Disc(0.36f, kWhite, 16), Disc(0.025f, kInk, 4).Raised(0.29f).Around(12, kForward) + hands});
  return face.Glowing(0.7f) + Torus(0.38f, 0.06f, kRed, 16, 5).Pitched(90.f);
}

// Moved out by half its thickness, the wheel touches the wall with its back instead of sinking
// into it.
Model SpareWheel(Color hub) { return Wheel(0.5f, 0.3f, hub, 16).Turned(90.f).At(0.f, 0.f, 0.15f); }

Model HangingLamp(Color shade) {
  // The cord is long enough to leave the room: hung at 4.1, the lamp has a cord that ends at 9.5,
  // above the wall's 9.
  return Dome(0.45f, shade, 14).Glossy() + Post(0.025f, 5.f, kInk, 4).Raised(0.4f) +
         Sphere(0.2f, kWhite, 10).Glowing().Raised(-0.04f) +
         Halo(1.1f, kLampLight.WithAlpha(0.6f)).At(0.f, -0.25f, -0.5f);
}

Model PaintShelf() {
  // The cans are 0.46 apart and 0.38 wide, which leaves 0.08 between them.
  const Model cans = PaintCan(kRed, 0.42f).At(0.7f, 0.f, 0.f) + PaintCan(kYellow, 0.55f).At(0.24f, 0.f, 0.f) +
                     PaintCan(kBlue, 0.42f).At(-0.22f, 0.f, 0.f) + PaintCan(kGreen, 0.34f).At(-0.68f, 0.f, 0.f);
  return Shelf() + cans.Glowing(0.3f).At(0.f, 0.f, 0.28f);
}

Model TrophyShelf() {
  const Model star = Extrusion(Outlines::Star(0.26f, 0.13f), 0.08f, kYellow).Glowing(0.5f).Raised(0.22f);
  return Shelf() + (Cup().Scaled(1.35f) + Cup().Scaled(0.85f).At(0.68f, 0.f, 0.f) + star.At(-0.68f, 0.f, 0.f))
                       .At(0.f, 0.f, 0.28f);
}

Model Workbench() {
  // The second row repeats the first, which makes four legs. The top lies on them from 1 to 1.16,
  // hence the height of the toolbox and the plant.
  const Model legs = Block({0.16f, 1.f, 0.16f}, kDarkWood).Row(2, kRight * 1.8f).Row(2, kForward * 0.7f);
  const Model toolbox =
      BevelledBox({0.8f, 0.36f, 0.4f}, 0.05f, kRed) + Torus(0.15f, 0.03f, kChrome, 8, 4).Pitched(90.f).Raised(0.36f);
  const Model plant = Lathe({{0.13f, 0.f}, {0.19f, 0.28f}}, kOrange, 8) + Sphere(0.25f, kLeaf, 8).Raised(0.45f);
  return legs + BevelledBox({2.2f, 0.16f, 1.f}, 0.04f, kWood).Raised(1.f) + toolbox.At(-0.4f, 1.16f, 0.f) +
         plant.At(0.7f, 1.16f, 0.f) + BevelledBox({0.9f, 0.55f, 0.6f}, 0.05f, kYellow).At(0.2f, 0.f, 0.f) +
         Shadow({2.9f, 1.7f});
}

Model ToolChest() {
  const Model drawer =
      Layered({RoundedPanel({1.35f, 0.28f}, 0.05f, kRed.Shaded(0.82f)), RoundedPanel({0.6f, 0.07f}, 0.03f, kChrome)});
  // The drawers are centred at 0.27, 0.63 and 0.99, with 0.08 between them.
  const Model chest =
      RoundedBox({1.6f, 1.25f, 0.9f}, 0.08f, kRed).Glossy() + drawer.Row(3, kUp * 0.36f).Raised(0.63f).OnFront(0.45f);
  // The castors reach up to 0.22, so the chest, raised by 0.18, covers their tops.
  return chest.Raised(0.18f) + Sphere(0.11f, kTyre, 6).At(0.6f, 0.11f, 0.3f).Paired() + Shadow({2.3f, 1.6f});
}

Model TyreStack(int count) {
  constexpr float kThickness = 0.42f;
  Model stack = Shadow(0.95f);
  for (int index = 0; index < count; ++index) {
    const Model tyre = Wheel(0.6f, kThickness, kToys[static_cast<std::size_t>(index) % kToys.size()]).Rolled(90.f);
    // The tyres lie flat, each centred half a thickness above the one below: 0.21, then 0.63.
    // Every second one is shifted by 0.08, so that the stack looks uneven. With a count of zero
    // only the shadow is left.
    stack += tyre.At(0.08f * (index % 2), kThickness * (index + 0.5f), 0.f);
  }
  return stack;
}

Model FuelPump(Color paint) {
  const Model dial =
      Layered({RoundedPanel({0.7f, 0.5f}, 0.1f, kWhite), Panel({0.12f, 0.22f}, kInk).Row(3, kRight * 0.18f)});
  const Model emblem = Decal(Outlines::Star(0.26f, 0.13f), kWhite);
  // The hose leaves the pump's side at 1.6, hangs down to 0.45 and comes back up to 1.15, nearer
  // the front.
  const Model hose = Tube({{0.5f, 1.6f, 0.f},
                           {0.8f, 1.3f, 0.f},
                           {0.88f, 0.7f, 0.1f},
                           {0.72f, 0.45f, 0.2f},
                           {0.58f, 0.7f, 0.25f},
                           {0.58f, 1.15f, 0.25f}},
                          0.05f, kTyre, 5);
  return RoundedBox({1.f, 2.f, 0.7f}, 0.2f, paint).Glossy() +
         (dial.Raised(1.45f) + emblem.Raised(0.7f)).OnFront(0.35f) +
         Sphere(0.28f, kWhite, 10).Glowing(0.8f).Raised(2.25f) + hose + Block({1.2f, 0.12f, 0.9f}, kSteel) +
         Shadow({1.9f, 1.5f});
}

}  // namespace Content::Workshop
