/*
 * Builds the cars that share the road with the player, and the two criminals' cars. Small builders
 * dress up a stock body with a load or decals, and the public functions finish the results into
 * designs. Those are kept in function-local statics: built on the first call, then handed out by
 * reference for the rest of the program, so callers may hold on to them.
 */
#include "content/models/cars/coachwork.h"

namespace Content::Cars {
namespace {

using namespace Palette;

Coachwork Hatchback(Color paint) {
  return Coachwork({.paint = paint, .length = 2.9f}, {.radius = 0.46f})
      .AddCabin({.rear = -1.25f, .front = 0.65f, .rearRake = 0.14f, .roof = kWhite});
}

Coachwork Bus() {
  Coachwork bus({.paint = kGreen, .length = 4.4f, .width = 1.9f, .height = 1.05f, .roundness = 0.24f}, {});
  bus.AddCabin({.rear = -2.04f,
                .front = 2.02f,
                .height = 0.9f,
                .frontRake = 0.1f,
                .rearRake = 0.05f,
                .sideWindows = 5,
                .roof = kCream});
  return bus.OnRoof(BevelledBox({0.8f, 0.12f, 0.7f}, 0.05f, kGreen).Row(2, kForward * 1.8f));
}

Coachwork IceCreamVan() {
  // Pitching by 180 degrees puts the cone's tip at -0.9, and raising it by 0.9 brings the tip back
  // to the origin with the rim at 0.9. The tilt in the return line therefore swings the whole ice
  // cream about its tip.
  const Model cone = Cone(0.36f, 0.9f, kStraw, 8).Pitched(180.f).Raised(0.9f) + Sphere(0.42f, kPink, 8).Raised(1.f) +
                     Sphere(0.13f, kRed, 6).Raised(1.46f);
  return Minibus(kRose, kCream).OnRoof(cone.Pitched(-55.f).At(0.f, -0.05f, 0.5f));
}

Coachwork Camper() {
  // The red stripe is 0.11 high against the board's 0.1, so it shows above the yellow instead of
  // fighting it for the same depth.
  const Model board = Slab(Outlines::Ellipse({0.7f, 2.6f}, 10), 0.1f, kYellow) + Block({0.14f, 0.11f, 2.3f}, kRed);
  return Minibus(kTeal, kWhite).OnRoof(board);
}

Coachwork FruitLorry() {
  Coachwork lorry = Lorry(kPurple).AddBox(0.6f, 1.3f, kCream);
  const Model apple =
      Disc(0.4f, kRed, 10) + Decal(Outlines::Ellipse({0.34f, 0.18f}, 6), kLeaf).At(0.14f, 0.44f, 0.f).OnFront(0.f);
  // An apple of radius 0.4 centred here runs from 0.15 to 0.95 above the belt.
  const float height = lorry.Belt() + 0.55f;
  return lorry += apple.At(0.75f, height, 0.f).OnSides(0.97f) + apple.Raised(height).OnBack(lorry.Nose());
}

Coachwork MilkLorry() {
  Coachwork lorry = Lorry(kTeal);
  return lorry += Tank(0.8f, 2.7f, kWhite, kBlue).At(0.f, lorry.Belt() + 0.5f, -0.75f);
}

Coachwork Tipper() {
  Coachwork lorry = Lorry(kOrange, kOrange).AddBox(0.55f, 0.65f, kSteel);
  // The scaling turns a half ball of radius 0.8 into a heap 1.6 wide, 0.44 high and 2.32 long.
  return lorry.OnRoof(Dome(0.8f, kSand, 8).Scaled({1.f, 0.55f, 1.45f}));
}

Coachwork HayPickup() {
  Coachwork car = Pickup(kLeaf, 0.52f);
  // The bale is lowered by half its length before it is rolled, so that it lies evenly to both
  // sides. Its middle is 0.45 above the belt with a radius of 0.5, which sinks it 0.05 into the
  // bed.
  return car += Cylinder(0.5f, 1.2f, kStraw, 10).Raised(-0.6f).Rolled(90.f).At(0.f, car.Belt() + 0.45f, -1.f);
}

/// Striped like its owners' jumpers, with the loot, if there is any, on the roof.
CarDesign CriminalsCar(std::string name, Color paint, bool hasLoot) {
  Coachwork car({.paint = paint, .length = 3.5f, .bumpers = kInk},
                {.radius = 0.54f, .width = 0.5f, .hub = kYellow, .mudguards = kInk});
  car += BevelledBox({1.8f, 0.42f, 0.24f}, 0.1f, kInk).At(0.f, car.Belt() - 0.42f, car.Nose() - 0.2f);
  // Seven stripes of 0.12 each. The odd count puts ink at both edges.
  const Model stripes = Stripes({0.84f, 0.4f}, 7, {kInk, kWhite});
  // The ball reaches 0.12 below the roof point, so it seems to sag onto the roof. The upturned
  // cone, with its tip at 0.6 inside the ball and its rim at 0.9, makes the tied neck.
  const Model sack = Sphere(0.42f, kSand, 10).Raised(0.3f) + Cone(0.24f, 0.3f, kSand, 8).Pitched(180.f).Raised(0.9f) +
                     Disc(0.17f, kGold).Raised(0.32f).OnBack(0.41f);
  // Without loot an empty model goes on the roof, and adding an empty model changes nothing.
  return car.OnDoors(stripes)
      .OnBonnet(stripes)
      .AddCabin({.height = 0.62f, .roof = kInk})
      .OnRoof(hasLoot ? sack : Model())
      .Finish(std::move(name));
}

}  // namespace

const std::vector<CarDesign>& Traffic() {
  // None is in a service's colour, so that the child's own car stands out.
  static const std::vector<CarDesign> designs{
      Saloon(kGreen).FinishAsTraffic("GreenSaloon"),
      Hatchback(kPink).FinishAsTraffic("PinkHatchback"),
      Beetle(kPurple, kWhite).FinishAsTraffic("PurpleBeetle"),
      IceCreamVan().FinishAsTraffic("IceCreamVan"),
      HayPickup().FinishAsTraffic("HayPickup"),
      Bus().FinishAsTraffic("Bus"),
      Saloon(kLilac, kWhite).FinishAsTraffic("LilacSaloon"),
      Camper().FinishAsTraffic("Camper"),
      Jeep(kOrange, kCream).FinishAsTraffic("OrangeJeep"),
      FruitLorry().FinishAsTraffic("FruitLorry"),
      Racer(kTeal, kYellow).FinishAsTraffic("TealRacer"),
      Hatchback(kOrange).FinishAsTraffic("OrangeHatchback"),
      MilkLorry().FinishAsTraffic("MilkLorry"),
      Beetle(kMint, kTeal).FinishAsTraffic("MintBeetle"),
      Veteran(kDarkLeaf, kInk, kCream).FinishAsTraffic("GreenVeteran"),
      Tipper().FinishAsTraffic("Tipper"),
      Saloon(kPeach, kBrick).FinishAsTraffic("PeachSaloon"),
  };
  return designs;
}

const CarDesign& RedCriminalsCar() {
  static const CarDesign design = CriminalsCar("RedCriminalsCar", kRed, true);
  return design;
}

const CarDesign& BlueCriminalsCar() {
  static const CarDesign design = CriminalsCar("BlueCriminalsCar", kBlue, false);
  return design;
}

}  // namespace Content::Cars
