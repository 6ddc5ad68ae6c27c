/*
 * Builds the seven house designs and picks one by district. Each design function prepares small
 * models, adds them to a Facade and lets Finish return the whole with its sills. AddWindows both
 * draws windows and records their sills, so it decides where fires and animals can be; what Window
 * or Porthole draws is mere decoration. Heights count from the ground and z from the front, with
 * the body behind it and the yard before it. HouseDesignFor builds all designs on its first call
 * and hands out references to the stored ones.
 */
#include "content/fire/house_designs.h"

#include <map>

#include "content/city/buildings.h"
#include "content/city/props.h"
#include "content/fire/house_parts.h"

namespace Content::Fire {
namespace {

using namespace Palette;
using Shape = WindowStyle::Shape;

// The sills of each floor, and the usual step from one window to the next.
constexpr float kFirstFloor = 3.5f;
// A window is 2.5 tall, so one on the first floor ends at 6.0 and leaves 0.8 below this sill.
constexpr float kSecondFloor = 6.8f;
constexpr float kThirdFloor = 10.1f;
// Windows are 2.1 wide, which leaves 1.2 of wall between two neighbours.
constexpr float kBay = 3.3f;
/// How far out from the front things stand in the yard.
constexpr float kYard = 0.9f;

Model FrontDoor(Color paint) { return Buildings::Door(paint).Scaled({1.35f, 1.3f, 1.f}); }

// Trim is measured from the sill, so the leaf is lifted to the window's middle. It covers x from
// 1.05, the window's edge, to 1.55; with its mirror image that makes 3.1, just inside a bay of
// 3.3. The slats drop by 1.1 because Bands starts at the foot of a wall, while a Panel is centred.
Model Shutters(Color paint) {
  const Model leaf =
      Panel({0.5f, 2.2f}, paint) + Bands({0.34f, 2.2f}, 5, 0.07f, paint.Shaded(0.8f)).At(0.f, -1.1f, 0.02f);
  return leaf.At(kWindowSize.x / 2.f + 0.25f, kWindowSize.y / 2.f, 0.08f).Paired();
}

HouseDesign Barn() {
  constexpr Color kPaint = Color::Hex(0xD9604C);
  // Starts and ends on the top corners of the 10.4 by 6.9 walls, so these numbers change together.
  // The upper row of windows must fit in here: at its top, 9.5, the gable reaches 4.05 to each
  // side, where three windows in bays of 3.3 would need 4.35.
  const Outline gable{{-5.2f, 6.9f}, {-3.7f, 10.3f}, {0.f, 12.2f}, {3.7f, 10.3f}, {5.2f, 6.9f}};
  // The underside of the roof. Its peak sits 0.1 inside the gable's, and its ends run 0.5 past the
  // walls and 1 below their top.
  const Outline eaves{{-5.7f, 5.9f}, {-3.8f, 10.2f}, {0.f, 12.1f}, {3.8f, 10.2f}, {5.7f, 5.9f}};
  const Model cross = Timber({-0.9f, -1.1f}, {0.9f, 1.1f}, kWhite, 0.2f).Paired();
  // It is 2.7 tall and centred, so hanging it at 1.35 puts its foot on the ground. Two in a row at
  // a step of 2.2, its own width, meet in the middle.
  const Model gate =
      Panel({2.2f, 2.7f}, kWhite) + (Panel({1.8f, 2.3f}, kPaint.Shaded(0.8f)) + cross.OnFront(0.f)).OnFront(0.f);
  const Model bale = BevelledBox({1.5f, 0.85f, 1.f}, 0.15f, kStraw);
  // The post's foot goes to 12.6, just inside a roof that peaks at about 12.1 plus 0.6 of
  // thickness.
  const Model vane = Post(0.07f, 1.3f, kInk) + Extrusion(Outlines::Star(0.5f, 0.24f), 0.1f, kGold).Raised(1.4f);
  const WindowStyle window{.sill = kStraw};
  return Facade()
      .AddWalls(10.4f, 6.9f, kPaint)
      .AddBody(Extrusion(gable, kHouseDepth, kPaint) + RoofOver(eaves, kHouseDepth + 1.f, kSteel))
      .Add(RoofOver(eaves, 0.2f, kWhite).At(0.f, -0.03f, 0.55f) + vane.At(0.f, 12.6f, -0.6f))
      .AddCladding(Panel({0.06f, 6.6f}, kPaint.Shaded(0.82f)).Row(12, kRight * 0.8f).Raised(3.3f) +
                   Panel({0.4f, 6.9f}, kWhite).At(5.f, 3.45f, 0.f).Paired())
      .AddOnFront(Panel({10.4f, 0.26f}, kWhite), 0.f, 6.5f)
      .AddOnFront(gate.Row(2, kRight * 2.2f), 0.f, 1.35f)
      .AddOnFront(Buildings::Porthole(0.6f), 0.f, 10.6f)
      .AddWindows(window, 3, kBay, {0.f, kFirstFloor})
      .AddWindows(window, 2, kBay, {0.f, kSecondFloor + 0.2f})
      .Add((bale.Row(2, kRight * 1.55f) + bale.Raised(0.85f)).At(-4.f, 0.f, kYard) + bale.At(4.2f, 0.f, kYard))
      .Finish("Barn");
}

HouseDesign Cottage() {
  constexpr float kWidth = 10.4f;
  constexpr float kEaves = 6.5f;
  // At 3.6 deep and 1.8 back, its face is flush with the front. The row of three shares kBay with
  // the upper windows, which need it as their wall: they span 6.8 to 9.3, and a dormer's block 6.5
  // to 9.6.
  const Model dormer =
      (Block({2.7f, 3.1f, 3.6f}, kButter) + GableRoof({2.7f, 1.1f, 3.6f}, kTeal, kButter, 0.25f).Raised(3.1f))
          .At(0.f, kEaves, -1.8f);
  // Made with the house's depth as its span, then turned by 90 degrees, so that the ridge runs
  // along the front and the slope faces the street.
  const Model roof = GableRoof({kHouseDepth - 0.9f, 5.4f, kWidth}, kTeal, kButter, 0.4f).Turned(90.f).Raised(kEaves);
  const Model garden = Props::PicketFence(3.8f).At(0.f, 0.f, 0.45f) + Props::FlowerBed(3.f, kPink).At(0.f, 0.f, -0.2f);
  return Facade()
      .AddWalls(kWidth, kEaves, kButter)
      .AddBody(roof + Buildings::Chimney().Scaled(1.7f).At(-3.2f, 10.3f, -0.6f))
      .Add(dormer.Row(3, kRight * kBay) +
           Box({kWidth + 0.5f, 0.3f, kHouseDepth + 0.5f}, kWhite).At(0.f, kEaves - 0.3f, -kHouseDepth / 2.f))
      .AddCladding(Bands({kWidth, kEaves}, 9, 0.05f, kButter.Shaded(0.88f)))
      .AddOnFront(FrontDoor(kPink) + Window({2.f, 1.6f}).At(kBay, 1.7f, 0.f).Paired(), 0.f, 0.f)
      .AddWindows({.trim = Shutters(kPink)}, 3, kBay, {0.f, kFirstFloor})
      .AddWindows({.shape = Shape::Arched}, 3, kBay, {0.f, kSecondFloor})
      .Add(garden.At(3.4f, 0.f, kYard).Paired())
      .Finish("Cottage");
}

HouseDesign BeachHotel() {
  constexpr float kWidth = 10.6f;
  constexpr float kHeight = 10.4f;
  // The face goes on at 0.1, half the star's thickness. The arc from 180 to 360 degrees is the
  // lower half of a circle: the smile.
  const Model sun = Extrusion(Outlines::Star(1.5f, 1.1f, 12), 0.2f, kOrange) +
                    (Disc(0.92f, kYellow, 16) + (Disc(0.11f, kInk, 6).At(0.32f, 0.18f, 0.f).Paired() +
                                                 Decal(Outlines::Arc({0.f, -0.15f}, 0.42f, 180.f, 360.f, 6), kRed))
                                                    .OnFront(0.f))
                        .OnFront(0.1f);
  // Raised before it is pitched, so it leans about its foot and not its middle. The white gives
  // way to Painted on each copy.
  const Model board = Extrusion(Outlines::Ellipse({0.8f, 2.7f}), 0.12f, kWhite).Raised(1.3f).Pitched(-8.f);
  // The awning hangs from 2.95 above the sill, clear of the window's top at 2.5. On the first
  // floor that is 6.45, still below the next sill at 7.0.
  const auto window = [](Color awning) {
    return WindowStyle{.sill = kSand,
                       .trim = Buildings::Awning(2.6f, awning).Scaled({1.f, 0.6f, 0.4f}).At(0.f, 2.95f, 0.1f)};
  };
  return Facade()
      .AddWalls(kWidth, kHeight, kMint)
      .AddBody((Buildings::FlatRoof({kWidth, kHouseDepth}, kWhite, kSand) +
                Props::Parasol(kPink).At(3.5f, 0.45f, 1.8f) + Props::Parasol(kBlue).At(-3.5f, 0.45f, 1.8f))
                   .Raised(kHeight))
      .Add(sun.Glowing(0.7f).At(0.f, kHeight + 1.6f, 0.f))
      .AddCladding(Stripes({kWidth, 2.9f}, 15, {kTeal, kWhite}).Raised(1.45f))
      .AddOnFront(Window({3.2f, 2.5f}, kOrange, 2, 1), 0.f, 1.25f)
      .AddWindows(window(kOrange), 3, kBay, {0.f, kFirstFloor})
      .AddWindows(window(kPink), 3, kBay, {0.f, kSecondFloor + 0.2f})
      .Add(board.Painted(kYellow).At(-3.2f, 0.f, 0.5f) + board.Painted(kRed).At(-4.2f, 0.f, 0.5f) +
           Props::Palm().At(5.9f, 0.f, -2.f).Paired())
      .Finish("BeachHotel");
}

HouseDesign Bakery() {
  constexpr float kWidth = 10.f;
  constexpr float kEaves = 9.7f;
  Model steps;
  // Every step starts at the eaves and not on the step below, so the narrow ones stand inside the
  // wide ones: the first is 8 wide and 1.3 tall, the last 3.8 wide and 3.7 tall. The last also
  // backs the top of the third-floor window, which ends at 12.6, above the second step.
  for (const auto& [width, top] : {std::pair(8.f, 11.f), {6.f, 12.2f}, {3.8f, 13.4f}}) {
    steps += Block({width, top - kEaves, 0.7f}, kRose).Raised(kEaves) +
             Box({width + 0.3f, 0.22f, 0.66f}, kCream).Raised(top);
  }
  const Model cupcake = Decal({{-0.4f, -0.55f}, {0.4f, -0.55f}, {0.56f, 0.f}, {-0.56f, 0.f}}, kWood) +
                        Decal(Outlines::Arc({}, 0.66f, 0.f, 180.f, 8), kWhite) + Disc(0.17f, kRed, 8).Raised(0.74f);
  const Model shop =
      Window({3.2f, 1.7f}, kCream, 3, 1).At(3.f, 1.3f, 0.f) + Buildings::Awning(3.7f, kPurple).At(3.f, 2.9f, 0.f);
  const WindowStyle window{.shape = Shape::Arched, .frame = kCream, .sill = kPurple};
  return Facade()
      .AddWalls(kWidth, kEaves, kRose)
      .AddBody(GableRoof({kWidth - 1.f, 3.f, kHouseDepth - 1.4f}, kPurple, kRose, 0.3f).Raised(kEaves))
      .Add(steps.At(0.f, 0.f, -0.35f))
      .AddCladding(Bands({kWidth, kEaves + 0.1f}, 2, 0.3f, kCream) +
                   Panel({kWidth, 0.3f}, kCream).Raised(kEaves - 0.15f) +
                   Panel({0.6f, 0.45f}, kCream).Row(10, kUp * 0.92f).At(4.7f, 4.8f, 0.f).Paired())
      .AddOnFront(FrontDoor(kPurple) + shop.Paired(), 0.f, 0.f)
      .AddOnFront(cupcake.Scaled(0.85f).At(2.2f, 0.f, 0.f).Paired(), 0.f, 10.75f)
      .AddWindows(window, 3, 3.f, {0.f, kFirstFloor})
      .AddWindows(window, 3, 3.f, {0.f, kSecondFloor})
      .AddWindows(window, 1, 0.f, {0.f, kThirdFloor})
      .Finish("Bakery");
}

HouseDesign OfficeTower() {
  constexpr float kWidth = 10.2f;
  constexpr float kHeight = 12.5f;
  constexpr float kStorey = 3.1f;
  // Four at the step of the three windows stand halfway between them: piers at 1.625 and 4.875 to
  // each side, windows at 0 and 3.25. Change both steps together.
  const Model pier = Block({0.5f, kHeight, 0.5f}, kWhite).Row(4, kRight * 3.25f);
  const Model dish =
      Dome(0.9f, kWhite, 10).Scaled({1.f, 0.45f, 1.f}).Pitched(120.f).Raised(1.f) + Post(0.1f, 1.f, kSteel);
  const Model mast = Post(0.08f, 2.f, kSteel) + Sphere(0.22f, kRed, 6).Glowing().Raised(2.f);
  Facade tower;
  tower.AddWalls(kWidth, kHeight, kBlue)
      .AddBody((Buildings::FlatRoof({kWidth, kHouseDepth}, kWhite) + dish.At(-3.f, 0.4f, 2.f) +
                mast.At(3.4f, 0.4f, 2.f) + Block({3.f, 1.3f, 3.f}, kPowder).Raised(0.4f))
                   .Raised(kHeight))
      .Add(pier + Box({4.f, 0.25f, 1.5f}, kYellow).At(0.f, 2.45f, 0.75f) +
           Props::Bush().Scaled(0.7f).At(3.3f, 0.f, kYard).Paired())
      .AddOnFront(Window({2.7f, 2.3f}, kNavy, 2, 1).Row(3, kRight * 3.25f), 0.f, 1.2f);
  // The sills come to 3.4, 6.5 and 9.6, so the top row ends at 12.1, under the wall's 12.5. From
  // kThirdFloor it would end at 12.6.
  for (const float floor : {0.f, 1.f, 2.f}) {
    tower.AddWindows({.frame = kPowder, .sill = kYellow}, 3, 3.25f, {0.f, kFirstFloor - 0.1f + floor * kStorey});
  }
  return tower.Finish("OfficeTower");
}

HouseDesign HarbourHouse() {
  constexpr float kHeight = 9.8f;
  // The tower covers x from -5.9 to -1.5 and the house, 7 wide about 1.9, from -1.6 to 5.4. They
  // overlap by 0.1, so moving or resizing one can open a gap. As the house is off centre, it is
  // put together here without AddWalls.
  constexpr float kTowerX = -3.7f;
  constexpr float kTowerRadius = 2.2f;
  // The radius stays the same; the points between are there to part the coloured bands. The last
  // height must match the one the lantern is raised to.
  const Model shaft = BandedLathe({{kTowerRadius, 0.f},
                                   {kTowerRadius, 2.f},
                                   {kTowerRadius, 4.f},
                                   {kTowerRadius, 6.f},
                                   {kTowerRadius, 8.f},
                                   {kTowerRadius, kHeight + 0.4f}},
                                  {kRed, kWhite}, 14);
  const Model lantern = Cylinder(2.5f, 0.35f, kNavy, 14) + Post(1.3f, 1.9f, kLampLight, 8).Glowing() +
                        Post(0.08f, 1.9f, kNavy, 4).At(0.f, 0.f, 1.33f).Around(8) +
                        Cone(1.8f, 1.3f, kRed, 14).Raised(1.9f) + Sphere(0.24f, kGold, 6).Raised(3.3f);
  // A lathe turns about the upright axis, so the ring lies flat until it is pitched to face the
  // street.
  const Model lifebuoy = WedgedLathe({{0.72f, 0.f}, {0.55f, 0.16f}, {0.4f, 0.f}}, {kRed, kWhite}, 8).Pitched(90.f);
  const Model house =
      Buildings::Walls({7.f, kHeight, kHouseDepth}, kCream) +
      GableRoof({7.f, 2.6f, kHouseDepth}, kNavy, kPowder).Raised(kHeight) +
      Buildings::AlongSides(Buildings::Porthole(0.8f).Row(3, kUp * 3.f).Raised(5.f), {7.f, kHouseDepth}, 3.4f);
  const WindowStyle porthole{.shape = Shape::Round, .frame = kNavy, .sill = kWood};
  Facade harbour;
  harbour.AddBody(house.At(kRight * 1.9f))
      .Add((shaft + lantern.Raised(kHeight + 0.4f) + Shadow(3.f)).At(kTowerX, 0.f, -kTowerRadius))
      .AddCladding(Bands({7.f, kHeight}, 13, 0.06f, kCream.Shaded(0.85f)).At(kRight * 1.9f))
      .AddOnFront(FrontDoor(kNavy), 0.4f, 0.f)
      .AddOnFront(lifebuoy, 3.5f, 1.8f)
      .AddOnFront(lifebuoy, 1.9f, kHeight + 1.f)
      .Add(Props::Crate().Scaled(0.8f).At(5.f, 0.f, kYard));
  // Each floor records the house's two sills, at x 0.25 and 3.55, and then the tower's at -3.7, so
  // the list does not run from left to right.
  for (const float floor : {kFirstFloor, kSecondFloor}) {
    harbour.AddWindows(porthole, 2, kBay, {1.9f, floor})
        .AddWindows({.shape = Shape::Arched, .frame = kNavy, .sill = kWood}, 1, 0.f, {kTowerX, floor});
  }
  return harbour.Finish("HarbourHouse");
}

HouseDesign ToyFactory() {
  // Four windows at a step of 2.75 reach 5.175 to each side, within the wall's 5.7; at kBay they
  // would reach 6.0.
  constexpr float kWidth = 11.4f;
  constexpr float kHeight = 9.9f;
  constexpr float kTooth = kWidth / 3.f;
  const Outline tooth{{-kTooth / 2.f, 0.f}, {kTooth / 2.f, 2.f}, {kTooth / 2.f, 0.f}};
  // The roof takes just the first two points, the slope from left to right, and leaves the tooth's
  // upright side bare.
  const Model shed = Extrusion(tooth, kHouseDepth, kCream) + RoofOver({tooth[0], tooth[1]}, kHouseDepth + 0.6f, kTeal);
  // The last point, at radius 0, closes the top.
  const Model stack = BandedLathe({{0.9f, 0.f}, {0.8f, 2.4f}, {0.76f, 3.1f}, {0.72f, 3.8f}, {0.68f, 4.5f}, {0.f, 4.5f}},
                                  {kWhite, kRed}, 10);
  // Hung 1 to the right of each tooth's middle, where the slope is about 1.5 high and leaves room
  // for it.
  const Model cog = Decal(Outlines::Star(0.62f, 0.45f, 9), kOrange) + Disc(0.2f, kCream, 8).OnFront(0.f);
  // The cladding adds a second copy shifted by 0.75, half the step between courses, which staggers
  // the bricks.
  const Model bricks = Panel({0.55f, 0.2f}, kBrick.Shaded(0.85f)).Row(8, kRight * 1.3f).Row(6, kUp * 1.5f);
  const auto toyBlock = [](Color color) { return BevelledBox(Vec3(0.95f), 0.1f, color); };
  const WindowStyle window{.shape = Shape::Arched, .frame = kCream, .sill = kTeal};
  return Facade()
      .AddWalls(kWidth, kHeight, kBrick)
      .AddBody((shed.Row(3, kRight * kTooth) + stack.At(-3.6f, 0.f, -1.5f)).Raised(kHeight))
      .AddCladding((bricks + bricks.At(0.6f, 0.75f, 0.f)).At(-0.3f, 4.6f, 0.f) +
                   Panel({kWidth, 0.3f}, kTeal).Raised(kHeight - 0.15f))
      .AddOnFront(cog.Row(3, kRight * kTooth), 1.f, kHeight + 0.7f)
      .AddOnFront(Buildings::Shutter({3.8f, 2.5f}, kYellow).At(kRight * 2.f) + FrontDoor(kTeal).At(kRight * -2.f), 0.f,
                  0.f)
      .AddWindows(window, 4, 2.75f, {0.f, kFirstFloor})
      .AddWindows(window, 4, 2.75f, {0.f, kSecondFloor})
      .Add((toyBlock(kBlue).At(kRight * 0.52f) + toyBlock(kGreen).At(kRight * -0.52f) +
            toyBlock(kYellow).Turned(20.f).Raised(0.95f))
               .At(-4.5f, 0.f, kYard))
      .Finish("ToyFactory");
}

}  // namespace

const HouseDesign& HouseDesignFor(CityDistricts district) {
  // Built once, on the first call, and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::map<CityDistricts, HouseDesign> kDesigns{
      {CityDistricts::Farm, Barn()},
      {CityDistricts::Cottages, Cottage()},
      {CityDistricts::Beach, BeachHotel()},
      {CityDistricts::OldTown, Bakery()},
      {CityDistricts::BusinessCenter, OfficeTower()},
      {CityDistricts::Port, HarbourHouse()},
      {CityDistricts::Industrial, ToyFactory()},
  };
  // A district without an entry makes at() throw std::out_of_range, so a new one with such a lot
  // needs its design in the map.
  return kDesigns.at(district);
}

}  // namespace Content::Fire
