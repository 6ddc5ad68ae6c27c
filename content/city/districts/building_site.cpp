/*
 * Models a building site as scenes for each kind of plot, from shells of floors and pillars to
 * heaps, vehicles and a crane. The crane comes in two parts that share kMastHeight and kMastFoot:
 * the mast is part of a landmark's model, while the jib is a separate moving mesh that AddJib
 * hangs on the plot. AddJib is handed over beside the model as a function, and the jib mesh is
 * built on its first call and shared after that.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

constexpr Color kEarth = Color::Hex(0xE6BE88);
constexpr float kMastHeight = 6.6f;
constexpr Vec3 kMastFoot{0.f, 0.f, 1.5f};

Model Hoarding(float length) {
  // The stripes come out near 0.8 wide: 4.2 / 0.8 = 5.25 gives 5 of 0.84. A length under 0.8 would
  // give none. The same board serves as front, back and, flattened to 0.24, as the top between
  // them.
  const Model board = Stripes({length, 0.4f}, static_cast<int>(length / 0.8f), {kOrange, kWhite});
  return (board.OnFront(0.1f).Around(2) + board.Scaled({1.f, 0.6f, 1.f}).OnTop(0.2f)).Raised(0.85f) +
         Block({0.25f, 1.15f, 0.45f}, kWhite).Row(2, kRight * length);
}

Model Heap(Color stuff) {
  return Lathe({{2.2f, 0.f}, {1.3f, 0.9f}, {0.6f, 1.7f}, {0.f, 1.9f}}, stuff, 8).Grounded(0.18f) + Shadow(2.7f);
}

Model Bricks() {
  const Model brick = Block({0.95f, 0.45f, 1.4f}, kBrick).Grounded(0.25f);
  // Rows are centred on the origin, so each shorter one straddles the joints below: three bricks
  // at -1, 0 and 1, then two at -0.5 and 0.5.
  return brick.Row(3, kRight) + brick.Row(2, kRight).Raised(0.45f) + brick.Raised(0.9f) + Shadow({4.f, 2.4f});
}

Model Pipes() {
  // The ends are flat discs, an inked circle inside a white rim, so the pipe looks hollow but is
  // closed. Rolled onto its side, it needs a lift of 0.6, its radius, to rest on the ground.
  const Model pipe =
      BandedLathe({{0.f, -1.5f}, {0.42f, -1.5f}, {0.6f, -1.5f}, {0.6f, 1.5f}, {0.42f, 1.5f}, {0.f, 1.5f}},
                  {kInk, kWhite, kBlue, kWhite, kInk}, 7)
          .Rolled(90.f)
          .Raised(0.6f);
  // The lower two touch, 1.2 apart. A third would rest 0.6 * sqrt 3 = 1.04 higher, so at 1 it beds
  // slightly into both.
  return pipe.Row(2, kForward * 1.2f) + pipe.Raised(1.f) + Shadow({4.2f, 3.4f});
}

/// Floors on pillars, with the top storey only begun.
Model Shell(int floors, Color girders) {
  // Equal to kLevel in Scaffold, so that the boards there end flush with the underside of each
  // slab; change the two together.
  constexpr float kHeight = 2.2f;
  const Model pillars =
      Block({0.45f, kHeight * (floors + 1), 0.45f}, girders).Row(3, kRight * 3.1f).Row(2, kForward * 5.2f);
  const Model brickwork = Extrusion({{-3.f, 0.f},
                                     {-3.f, 1.9f},
                                     {-1.4f, 1.9f},
                                     {-1.4f, 1.2f},
                                     {0.f, 1.2f},
                                     {0.f, 0.6f},
                                     {1.4f, 0.6f},
                                     {1.4f, 0.f}},
                                    0.35f, kBrick)
                              .Grounded(0.15f);
  Model shell = pillars + BoxShadow({7.f, 6.f});
  // The last index is included: Shell(2) has slabs at 0, 2.2 and 4.4, with pillars 6.6 high. The
  // slab's 0.3 and the brickwork's 1.9 add up to one storey.
  for (int floor = 0; floor <= floors; ++floor) {
    // Even floors have a wall in front, odd ones a wall at each side. The sides are shorter, so
    // the wall's far end shrinks from 3 to 2.55 to stay within the pillars at 2.6.
    const Model wall = floor % 2 == 0 ? brickwork.At(0.f, 0.f, 2.6f)
                                      : brickwork.Scaled({0.85f, 1.f, 1.f}).Turned(90.f).At(3.1f, 0.f, 0.f).Paired();
    shell += (Block({7.2f, 0.3f, 6.2f}, kChrome) + wall.Raised(0.3f)).Raised(floor * kHeight);
  }
  return shell;
}

/// Poles, boards and a rail against the front of a wall of that width, from its foot.
Model Scaffold(float width, int levels) {
  constexpr float kLevel = 2.2f, kDepth = 1.1f;
  // A width of 7 gives 7 / 2.4 = 2 bays of 3.5. The minimum of 1 keeps a narrow wall from dividing
  // by zero below.
  const int bays = std::max(1, static_cast<int>(width / 2.4f));
  const float bay = width / static_cast<float>(bays), half = width / 2;
  const Model pole = Post(0.09f, kLevel * levels + 1.1f, kSteel, 4);
  // Rows are centred, so the shift by half the depth puts the back poles on the wall at z = 0 and
  // the front ones at kDepth.
  Model scaffold = pole.Row(bays + 1, kRight * bay).Row(2, kForward * kDepth).At(0.f, 0.f, kDepth / 2);
  for (int level = 1; level <= levels; ++level) {
    const float height = level * kLevel;
    scaffold += Block({width + 0.3f, 0.14f, kDepth + 0.2f}, kWood).At(0.f, height - 0.14f, kDepth / 2) +
                Beam({-half, height + 0.9f, kDepth}, {half, height + 0.9f, kDepth}, 0.1f, kOrange);
    // The braces zigzag up the face, a bay to each level.
    const float from = -half + bay * static_cast<float>((level - 1) % bays);
    scaffold += Beam({from, height - kLevel, kDepth}, {from + bay, height, kDepth}, 0.08f, kSteel);
  }
  return scaffold;
}

Model Planks() {
  const Model plank = Block({0.5f, 0.18f, 3.6f}, kWood).Grounded(0.2f);
  return Block({2.f, 0.2f, 0.3f}, kDarkWood).Row(2, kForward * 2.6f) + plank.Row(3, kRight * 0.56f).Raised(0.2f) +
         plank.Painted(kStraw).Row(2, kRight * 0.56f).Raised(0.38f) + Shadow({2.6f, 4.2f});
}

/// A drum on a low stand that a builder tips by hand, its mouth up and toward +z.
Model CementMixer() {
  // After its lip at 0.75 the profile turns back in to 0.7 and the axis, and those last two bands
  // are inked to pass for the open mouth.
  const Model drum =
      BandedLathe({{0.f, -0.55f}, {0.6f, -0.45f}, {0.72f, 0.1f}, {0.38f, 0.75f}, {0.22f, 0.7f}, {0.f, 0.7f}},
                  {kOrange, kWhite, kOrange, kInk, kInk}, 7)
          .Glossy(0.6f);
  const Model frame = Beam({0.8f, 0.f, -0.4f}, {0.8f, 0.85f, 0.f}, 0.14f, kBlue).Paired() +
                      Beam({-0.8f, 0.85f, 0.f}, {0.8f, 0.85f, 0.f}, 0.14f, kBlue) +
                      Beam({0.8f, 0.5f, 0.f}, {0.8f, 0.5f, -1.1f}, 0.1f, kBlue).Paired();
  const Model wheel = Cylinder(0.3f, 0.16f, kTyre, 6).Rolled(90.f).Raised(0.3f);
  return drum.Pitched(55.f).Raised(0.95f) + frame + wheel.At(0.9f, 0.f, 0.45f).Paired() + Shadow({1.8f, 2.f});
}

/// Steps that climb toward -z from `width` wide.
Model Stairs(float height, float width, Color color) {
  constexpr int kSteps = 6;
  const float rise = height / kSteps, run = rise * 1.1f;
  Outline side{{0.f, 0.f}};
  for (int step = 0; step < kSteps; ++step) {
    side.push_back({-run * step, rise * (step + 1)});
    side.push_back({-run * (step + 1), rise * (step + 1)});
  }
  // These two points close the underside, parallel to the flight. For a height of 2.4 the steps
  // rise 0.4 and run 0.44, so it goes from (-2.64, 2) to (-0.44, 0), the same slope.
  side.push_back({-run * kSteps, height - rise});
  side.push_back({-run, 0.f});
  return Silhouette(side, width, color).Grounded(0.15f);
}

Model Digger() {
  const Model track = Silhouette(Outlines::Rounded(Outlines::Rectangle({3.2f, 0.9f}), 0.4f, 1), 0.7f, kTyre);
  const Model cab = Block({1.5f, 1.3f, 1.5f}, kYellow) +
                    Window({1.2f, 0.95f}, kYellow, 1, 1).Raised(0.7f).OnFront(0.75f).Around(4) +
                    Block({1.7f, 0.15f, 1.7f}, kWhite).Raised(1.3f);
  // Both beams, the joint and the bucket hang on these two points, so the arm is posed here. The
  // bucket's outline is drawn round its hinge.
  const Vec3 elbow{0.f, 4.f, 2.4f}, wrist{0.f, 1.8f, 4.f};
  const Model bucket =
      Silhouette({{0.4f, 0.3f}, {0.6f, -0.5f}, {0.f, -1.f}, {-1.f, -0.8f}, {-0.3f, 0.3f}}, 1.2f, kSteel);
  return track.At(0.95f, 0.45f, 0.f).Paired() + BevelledBox({2.3f, 1.f, 2.8f}, 0.2f, kYellow).Glossy().Raised(0.85f) +
         cab.At(0.f, 1.8f, -0.3f) + Beam({0.f, 1.5f, 0.9f}, elbow, 0.5f, kYellow) + Beam(elbow, wrist, 0.4f, kYellow) +
         Sphere(0.42f, kTyre, 5).At(elbow) + bucket.At(wrist) + Shadow({3.8f, 4.6f});
}

Model MixerLorry() {
  const Model drum =
      BandedLathe({{0.f, 0.f}, {0.8f, 0.1f}, {1.15f, 0.9f}, {1.15f, 1.6f}, {0.85f, 2.3f}, {0.5f, 3.f}, {0.f, 3.f}},
                  {kWhite, kRed}, 9)
          .Glossy();
  const Model cab = BevelledBox({2.f, 1.8f, 1.5f}, 0.25f, kOrange) +
                    Window({1.5f, 0.8f}, kOrange, 1, 1).Raised(1.15f).OnFront(0.75f) +
                    Window({0.95f, 0.8f}, kOrange, 1, 1).Raised(1.15f).OnSides(1.f);
  return Block({1.8f, 0.45f, 4.4f}, kSteel).Raised(0.5f) + cab.At(0.f, 0.6f, 1.7f) +
         drum.Pitched(-75.f).At(0.f, 1.75f, 0.8f) +
         Wheel(0.55f, 0.45f, kChrome, 6).At(0.95f, 0.55f, 0.f).Paired().Row(2, kForward * 2.9f) + Shadow({3.4f, 5.8f});
}

/// A lattice girder standing on the origin.
Model Lattice(float length, float width) {
  // Bays are close to square: 6.6 / 1.2 gives 5 of 1.32. The length must be at least the width, or
  // there are no bays to divide by.
  const int bays = static_cast<int>(length / width);
  const float half = width / 2, bay = length / bays;
  Model side = Beam({half, 0.f, half}, {half, length, half}, 0.2f, kYellow);
  for (int i = 0; i < bays; ++i) {
    const float from = i % 2 == 0 ? half : -half;
    // From one leg to the other and a bay up. Each strut starts at the leg where the last one
    // ended: for a width of 1.2 the runs alternate between (-1.2, 1.32) and (1.2, 1.32).
    const Vec2 run{-2.f * from, bay};
    const Model strut = Panel({Length(run), 0.17f}, kYellow).Rolled(Degrees(std::atan2(run.y, run.x)));
    side += (strut + strut.Scaled({1.f, 1.f, -1.f})).At(0.f, (i + 0.5f) * bay, half);
  }
  // One leg and one face of struts, turned four times, make the whole girder.
  return side.Around(4).Glowing(0.2f);
}

void AddJib(GameObject& plot) {
  static const ModelMeshes kJib = [] {
    constexpr float kHook = 5.4f;
    const Vec3 peak{0.f, 2.6f, 0.f};
    const Model cab = BevelledBox({1.7f, 1.5f, 1.9f}, 0.2f, kRed) +
                      Window({1.3f, 0.9f}, kWhite, 1, 1).Raised(0.8f).OnFront(0.95f) +
                      Window({1.3f, 0.9f}, kWhite, 1, 1).Raised(0.8f).OnSides(0.85f);
    const Model load = Beam(kZero, kUp * -2.f, 0.08f, kInk) + Box({2.6f, 0.45f, 0.6f}, kRed).Raised(-2.4f);
    // All is built about the pivot at the top of the mast. The girder is laid along z from -2.8 to
    // 6.2 and spans 0.6 to 1.4 in height, so the ties end on its top and the load hangs from its
    // underside.
    return cab.Raised(-0.9f) + Lattice(9.f, 0.8f).Pitched(90.f).At(0.f, 1.f, -2.8f) +
           Box({1.3f, 1.3f, 1.2f}, kSteel).At(0.f, 0.1f, -2.4f) + Beam(kZero, peak, 0.3f, kYellow) +
           Beam(peak, {0.f, 1.4f, kHook}, 0.08f, kInk) + Beam(peak, {0.f, 1.4f, -2.4f}, 0.08f, kInk) +
           load.At(0.f, 0.6f, kHook);
  }();
  // It keeps to its own side of the street.
  Motion::AddSwinger(plot, kJib, kMastFoot + kUp * kMastHeight, kUp, 55.f, 14.f, Euler(0.f, 180.f, 0.f));
}

Model SiteHut(Color walls = kBlue) {
  return Walls({4.6f, 2.3f, 2.6f}, walls) + FlatRoof({4.6f, 2.6f}, kWhite).Raised(2.3f) +
         (Door(kYellow).At(1.2f, 0.f, 0.f) + Window({1.6f, 1.f}).At(-0.9f, 1.4f, 0.f)).OnFront(1.3f) +
         Window({1.4f, 1.f}).Raised(1.4f).OnSides(2.3f);
}

/// One hut for the builders' tea and another on top for the plans, reached by stairs and a walkway.
Model SiteOffice() {
  // Just above the lower hut's 2.3 walls. The walkway is dropped by its own thickness, so that its
  // top, the upper hut's floor and the head of the stairs are all at 2.4.
  constexpr float kUpstairs = 2.4f;
  const Model walkway = Block({5.6f, 0.14f, 1.1f}, kSteel) +
                        Beam({-2.8f, 0.95f, 0.5f}, {2.8f, 0.95f, 0.5f}, 0.1f, kYellow) +
                        Post(0.06f, 0.95f, kYellow, 4).Row(4, kRight * 1.85f).At(0.f, 0.f, 0.5f);
  return SiteHut() + SiteHut(kTeal).Raised(kUpstairs) + walkway.At(0.5f, kUpstairs - 0.14f, 1.85f) +
         Stairs(kUpstairs, 0.9f, kSteel).Turned(180.f).At(2.9f, 0.f, -1.6f);
}

/// A big open bin for the rubble.
Model Skip() {
  const Model bin = Extrusion({{-1.4f, 0.f}, {-1.9f, 1.2f}, {1.9f, 1.2f}, {1.4f, 0.f}}, 1.8f, kYellow).Grounded(0.2f);
  const Model rubble = Block({1.2f, 0.35f, 0.9f}, kConcrete).Turned(20.f).At(-0.6f, 1.2f, 0.f) +
                       Block({0.9f, 0.3f, 0.7f}, kBrick).Turned(-30.f).At(0.8f, 1.2f, 0.1f);
  // The bin is closed at 1.2; the dark panel a hair above it passes for the inside and leaves a
  // yellow rim.
  return bin + Panel({3.3f, 1.5f}, kInk).OnTop(1.21f) + rubble + Shadow({4.2f, 2.6f});
}

}  // namespace

District BuildingSite() {
  // The hoardings reach from 1.2 to 5.4 on either side, which leaves a gap of 2.4 for the cone.
  const Model fence = Hoarding(4.2f).At(3.3f, 0.f, 5.6f).Paired() + TrafficCone().At(0.f, 0.f, 5.3f);
  const Model sand = Heap(kSand);
  const Model gravel = Heap(kConcrete);
  const Model bricks = Bricks();
  const Model pit = Patch(Outlines::Ellipse({7.f, 5.f}, 9), kSoil);
  const Model shell = Shell(2, kOrange);
  const Model digger =
      pit.At(1.5f, 0.f, 2.f) + Digger().Turned(50.f).At(-2.f, 0.f, -0.5f) + Heap(kSoil).At(3.f, 0.f, -3.f);
  const Model mast =
      (Block({2.6f, 0.6f, 2.6f}, kConcrete).Grounded() + Lattice(kMastHeight, 1.2f) + Shadow(2.4f)).At(kMastFoot);
  // Each scaffold has as many levels as its shell has floors, so its highest boards meet the top
  // slab.
  return {
      .ground = kEarth,
      .groundCover = Strewn(Decal(Outlines::Ellipse({2.4f, 1.5f}, 10), kEarth.Shaded(0.92f)), 4) +
                     Strewn(Disc(0.2f, kStone, 4), 7).Raised(0.01f),
      .frontages = {shell.At(0.f, 0.f, -1.f) + fence,
                    sand.At(-2.8f, 0.f, 1.8f) + Pipes().Turned(20.f).At(2.8f, 0.f, 2.f) + gravel.At(1.f, 0.f, -3.f) +
                        fence,

                    Shell(1, kConcrete) + fence, digger.Mirrored() + fence,
                    SiteHut().At(-2.5f, 0.f, 0.f) + bricks.At(3.f, 0.f, 3.f) + Drum(kRed).At(2.f, 0.f, -1.f) + fence},
      .backyards = {shell.At(-1.f, 0.f, -1.f) + Scaffold(7.f, 2).At(-1.f, 0.f, 1.7f) +
                        Planks().Turned(90.f).At(1.f, 0.f, 4.3f) + TrafficCone().At(4.5f, 0.f, 3.f),
                    pit + sand.At(3.f, 0.f, 3.f) + CementMixer().Scaled(1.25f).Turned(30.f).At(-3.6f, 0.f, 3.6f) +
                        Planks().At(4.2f, 0.f, -2.5f) + Skip().Turned(-15.f).At(-2.5f, 0.f, -4.f),
                    SiteOffice().At(-1.5f, 0.f, -2.5f) + CementMixer().Scaled(1.25f).Turned(-40.f).At(3.5f, 0.f, 3.f) +
                        Drum(kRed).At(-4.f, 0.f, 2.f),
                    Pipes().Scaled(1.3f).Turned(10.f).At(-3.f, 0.f, -2.5f) +
                        Planks().Turned(80.f).At(2.5f, 0.f, -3.6f) + gravel.At(-2.5f, 0.f, 3.2f) +
                        bricks.At(3.f, 0.f, 2.5f) + TrafficCone().At(0.5f, 0.f, 0.5f),
                    Shell(3, kConcrete).At(0.f, 0.f, -1.5f) + Scaffold(7.f, 3).At(0.f, 0.f, 1.2f) +
                        bricks.Turned(90.f).At(-4.5f, 0.f, 3.5f)},
      .landmarks = {{mast + bricks.At(-3.6f, 0.f, 2.f) + sand.At(3.f, 0.f, -3.f) + fence, AddJib},
                    digger + fence,
                    MixerLorry().Turned(-20.f).At(0.f, 0.f, 1.f) + bricks.Turned(80.f).At(3.8f, 0.f, 1.f) + fence},
      .clearings = {pit + fence},
  };
}

}  // namespace Content::Districts
