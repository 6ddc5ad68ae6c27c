/*
 * Builds office blocks out of repeated storeys and sets them, with gardens and landmarks, into the
 * district's plots. Glazing covers one wall, Offices wraps it round a square block, and Tower puts
 * that on a lobby; RoundTower stacks its own storeys instead. They measure height in kFloorHeight,
 * so the roofs follow the number of floors. The globe is a separate spinning mesh that AddGlobe
 * puts on its plot.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

constexpr Color kPaving = Color::Hex(0xD5DEEA);
constexpr float kFloorHeight = 1.7f;

/// Floor upon floor of glass, with some of the offices lit at night.
Model Glazing(float width, int floors, Color glass) {
  const int columns = static_cast<int>(width / 1.7f);
  // The columns share the width less a margin of 0.2 at each end: 6 / 1.7 gives 3 of 1.87. The
  // width must be at least 1.7, or there is no column to divide by.
  const float step = (width - 0.4f) / columns;
  const Model pane = Panel({step - 0.22f, kFloorHeight - 0.45f}, glass).Graded(glass, Lerp(glass, kWhite, 0.45f));
  const Model litPane = pane.LitAtNight();
  Model wall;
  for (int floor = 0; floor < floors; ++floor) {
    for (int column = 0; column < columns; ++column) {
      // One pane in three stays dark, along a diagonal: with three columns that is column 0 on
      // floor 0, column 1 on floor 1 and column 2 on floor 2.
      const bool isLit = (floor * 2 + column) % 3 != 0;
      wall += (isLit ? litPane : pane).At((column - (columns - 1) / 2.f) * step, (floor + 0.5f) * kFloorHeight, 0.f);
    }
  }
  return wall;
}

Model Offices(float width, int floors, Color wall, Color glass, Color trim) {
  const float height = floors * kFloorHeight + 0.2f;
  // One glazed wall is turned round all four sides, so the plan has to be square.
  return Block({width, height, width}, wall) + Glazing(width, floors, glass).OnFront(width / 2).Around(4) +
         FlatRoof(Vec2(width), trim, kPaving).Raised(height);
}

/// On a lobby with a canopy.
Model Tower(float width, int floors, Color wall, Color glass, Color trim) {
  constexpr float kLobby = 2.3f;
  const Model front = Window({width - 1.4f, 1.8f}, kWhite, 3, 1).Raised(0.95f).OnFront(width / 2 - 0.2f).Around(4);
  const Model aerial =
      Block({1.6f, 0.9f, 1.3f}, kChrome) + Post(0.06f, 2.4f, kSteel, 3) + Sphere(0.2f, kRed, 4).Glowing().Raised(2.4f);
  return Walls({width - 0.4f, kLobby, width - 0.4f}, trim) + front +
         Block({3.f, 0.25f, 1.5f}, trim).At(0.f, kLobby - 0.2f, width / 2 + 0.5f) +
         Offices(width, floors, wall, glass, trim).Raised(kLobby) +
         aerial.At(-1.f, kLobby + floors * kFloorHeight + 0.6f, -1.f);
}

Model RoundTower(float radius, int floors, Color band, Color glass) {
  // A storey is glass up to 1.2 and a wider band from 1.15 to 1.7, the floor height; the small
  // overlap leaves no slit between them.
  const Model storey = Post(radius - 0.12f, 1.2f, glass, 14).Graded(glass, kGlass).Glossy().LitAtNight(0.8f) +
                       Post(radius, 0.55f, band, 14).Raised(1.15f);
  const float height = floors * kFloorHeight;
  // Row centres the stack on the origin, so it is raised by half its span: of five storeys the
  // lowest starts at -3.4, and the lift of 3.4 brings it to the ground.
  return storey.Row(floors, kUp * kFloorHeight).Raised((height - kFloorHeight) / 2) +
         BandedLathe({{radius, 0.f}, {radius - 0.4f, 0.3f}, {radius * 0.55f, 0.3f}, {radius * 0.4f, 1.2f}, {0.f, 1.6f}},
                     {kRed, band, kBlue, kBlue}, 14)
             .Raised(height) +
         Panel({0.22f, height}, band).Raised(height / 2).OnFront(radius).Turned(90.f).Around(7) + Shadow(radius + 1.5f);
}

Model TelevisionTower() {
  const Model pod = BandedLathe({{0.5f, 4.6f}, {2.4f, 5.6f}, {2.6f, 5.9f}, {2.6f, 6.9f}, {2.4f, 7.2f}, {0.4f, 8.f}},
                                {kWhite, kRed, kDarkGlass, kRed, kWhite}, 14);
  const Model mast =
      BandedLathe({{0.4f, 8.f}, {0.3f, 9.f}, {0.2f, 10.f}, {0.12f, 11.f}, {0.f, 12.f}}, {kRed, kWhite}, 6);
  // The portholes sit at 6.4, the middle of the dark glass band between 5.9 and 6.9, where the pod
  // is 2.6 in radius.
  return Lathe({{2.f, 0.f}, {1.f, 1.4f}, {0.6f, 4.8f}}, kWhite, 10).Grounded(0.2f) + pod.Glossy() + mast +
         Porthole(0.42f).Raised(6.4f).OnFront(2.6f).Around(10) + Shadow(3.4f);
}

void AddGlobe(GameObject& plot) {
  // The small sphere is placed at the ring's radius of 2.5 and both are rolled alike, so it sits
  // on the ring; as one mesh they turn together.
  static const ModelMeshes kGlobe = Sphere(1.7f, kBlue, 14).Glossy() +
                                    Torus(2.5f, 0.17f, kGold, 16, 4).Glossy().Rolled(24.f) +
                                    Sphere(0.45f, kOrange, 7).At(2.5f, 0.f, 0.f).Rolled(24.f);
  Motion::AddSpinner(plot, kGlobe, kUp * 3.6f, kUp, 30.f);
}

Model Basin() {
  const Model jet =
      Lathe({{0.6f, 0.f}, {0.14f, 0.15f}, {0.3f, 1.f}, {0.f, 1.3f}}, kWhite, 6).Graded(kShallows, kWhite).Glowing(0.4f);
  return BandedLathe({{4.6f, 0.f}, {4.6f, 0.45f}, {4.f, 0.45f}, {0.f, 0.3f}}, {kChrome, kWhite, kWater}, 16) +
         (jet + jet.Scaled(0.7f).At(2.3f, 0.f, 0.f).Around(5)).Raised(0.35f) + Shadow(5.6f);
}

/// Giant toy blocks for the office workers to sit among, none higher than a car.
Model BlockGarden() {
  constexpr float kLawn = 0.14f;
  const auto block = [](Color paint, const Model& sign) {
    // The signs stand at 0.66, just clear of the cube's face at 0.65.
    return BevelledBox(Vec3(1.3f), 0.18f, paint).Glossy(0.5f) + sign.Raised(0.65f).OnFront(0.66f).Around(4);
  };
  const Model star = Decal(Outlines::Star(0.45f, 0.2f), kWhite);
  const Model dot = Disc(0.38f, kWhite, 8);
  const Model sculpture = block(kRed, star).At(-0.9f, 0.f, -0.6f) +
                          block(kYellow, dot).Turned(25.f).At(0.6f, 0.f, -0.3f) +
                          block(kBlue, star).Scaled(0.8f).Turned(-15.f).At(-0.1f, 0.f, 1.f) + Shadow({3.8f, 3.4f});
  return Lawn() + (Patch(Outlines::Ellipse({5.2f, 4.6f}, 10), kPavement, 1) + sculpture).Raised(kLawn) +
         (Bench().Turned(90.f).At(-3.6f, 0.f, 0.f) + Bench().Turned(-90.f).At(3.6f, 0.f, 0.f)).Raised(kLawn) +
         (FlowerBed(6.f, kPurple).At(0.f, 0.f, -4.f) + Bush().At(-3.8f, 0.f, -3.2f) +
          Bush(kBlossom).At(3.8f, 0.f, -3.f) + FlowerBed(2.6f, kYellow).At(3.3f, 0.f, 3.6f).Paired())
             .Raised(kLawn);
}

Model Planter() {
  return Block({1.5f, 0.5f, 1.5f}, kWhite) + Panel(Vec2(1.2f), kGrass).OnTop(0.5f) + Poplar().Scaled(0.8f);
}

}  // namespace

Plot PlazaFloor() {
  // Set on their corners, the squares are 2.8 * sqrt 2 = 3.96 across, so at a spacing of 4 the
  // tips all but touch. The grid is built upright, and OnTop lays it down last.
  return Panel(Vec2(2.8f), Lerp(kPavement, kPeach, 0.55f)).Rolled(45.f).Row(3, kRight * 4.f).Row(3, kUp * 4.f).OnTop();
}

District BusinessCentre() {
  // Nearer the street, the towers would cross the camera's near plane.
  const Vec3 setBack{0.f, 0.f, -1.6f};
  const Model planters = Planter().At(5.f, 0.f, 4.6f) + FlowerBed(3.f, kPink).At(-3.6f, 0.f, 4.7f);
  const Model lawn = Lawn();
  const Model flags =
      Pennant(4.f, kRed).At(-1.6f, 0.f, 0.f) + Pennant(4.f, kYellow) + Pennant(4.f, kBlue).At(1.6f, 0.f, 0.f);
  // The lower roof is at 2.3 + 2 * 1.7 + 0.2 = 5.9, so the 6.3 for the upper block suits only two
  // floors below it.
  const Model stepped =
      Tower(7.f, 2, kWhite, kTeal, kOrange) + Offices(4.f, 2, kWhite, kTeal, kOrange).At(0.6f, 6.3f, 0.f);
  const auto behind = [](int floors, Color wall, Color glass) {
    return Offices(6.5f, floors, wall, glass, kWhite) + BoxShadow(Vec2(6.5f), 1.3f);
  };
  return {
      .ground = kPaving,
      .groundCover = Joints(kPaving),
      .frontages = {Tower(6.f, 4, kWhite, kBlue, kNavy).At(setBack) + planters,
                    RoundTower(3.2f, 5, kWhite, kDarkGlass).At(setBack) + planters,
                    Tower(6.f, 3, kNavy, kGlass, kYellow).At(setBack) + planters, stepped.At(setBack) + planters,
                    Tower(5.6f, 5, kLilac, kDarkGlass, kPurple).At(setBack) + planters},
      .backyards = {behind(7, kPowder, kBlue), behind(6, kNavy, kGlass), RoundTower(3.f, 7, kRose, kDarkGlass)},
      .landmarks = {lawn + TelevisionTower().At(0.f, 0.f, 2.2f),
                    {lawn + Lathe({{2.2f, 0.f}, {2.2f, 0.5f}, {0.7f, 0.6f}, {0.35f, 2.2f}}, kWhite) + Shadow(3.f) +
                         flags.At(0.f, 0.f, -4.5f),
                     AddGlobe}},
      .clearings = {BlockGarden(), Basin(),
                    lawn + Hedge(4.f).At(0.f, 0.f, 3.6f).Around(4) + Bush(kBlossom).Scaled(1.5f)},
  };
}

}  // namespace Content::Districts
