/*
 * Builds the old town from pairs of houses, a cafe, squares and gardens. Townhouse() makes single
 * houses and Terrace() joins two of them into a plot, while simpler houses and trees fill the
 * backyards. OldTown() gathers the results into a district whose plots are all still: none is
 * given a function that adds motion. House width and lawn height are shared constants because
 * several builders have to line up with them.
 */
#include "content/city/districts/district.h"
#include "content/city/landmarks.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
using namespace Landmarks;
namespace {

constexpr Color kCobbles = Color::Hex(0xE3C9A8);
constexpr float kHouseWidth = 5.2f;

// The right side is left bare because Terrace sets the neighbour's wall against it. The footprint
// is square, which lets one timber band at half the width be repeated around all four sides.
Model Townhouse(Color wall, Color roof, Roof shape, std::optional<Color> awning) {
  const Model timber = Panel({kHouseWidth, 0.22f}, kWhite).Raised(kStoreyHeight + 0.2f);
  const Model house = House({.footprint = Vec2(kHouseWidth),
                             .storeys = 2,
                             .wall = wall,
                             .roofShape = shape,
                             .roof = roof,
                             .roofHeight = 2.5f,
                             .awning = awning,
                             .isRightSideBare = true});
  const Model flowerBox = Block({1.3f, 0.45f, 0.4f}, kPink).Graded(kLeaf, kRed);
  // An awning takes the place of the flower boxes. Without one, two boxes sit 1.3 from the middle,
  // and the extra 0.2 is half their depth, so their backs touch the wall.
  return house + timber.OnFront(kHouseWidth / 2).Around(4) +
         (awning ? Model() : flowerBox.At(kHouseWidth / 4, 2.7f, kHouseWidth / 2 + 0.2f).Paired());
}

Model PottedBush() {
  return Lathe({{0.3f, 0.f}, {0.45f, 0.6f}}, kBrick, 5) +
         Sphere(0.62f, kLeaf, 6).Graded(kDarkLeaf, kLightLeaf).Raised(1.05f);
}

/// Two houses wall to wall, one a step before the other.
Model Terrace(const Model& left, const Model& right) {
  // Mirroring the right house turns its bare side toward the middle too, so the two bare walls
  // meet at x = 0. The factor 0.9 also makes it lower, which breaks up the roof line.
  return left.At(-kHouseWidth / 2, 0.f, 0.7f) + right.Scaled({-1.f, 0.9f, 1.f}).At(kHouseWidth / 2, 0.f, 0.f) +
         PottedBush().Scaled(1.2f).At(5.2f, 0.f, 4.8f);
}

Model CafeTable(Color stripes) {
  return Parasol(stripes) + Lathe({{0.7f, 0.75f}, {0.7f, 0.85f}, {0.f, 0.85f}}, kWhite, 7) +
         Block({0.5f, 0.5f, 0.5f}, stripes).At(1.2f, 0.f, 0.f).Paired();
}

Model MarketStall(Color stripes, Color wares) {
  return Block({3.f, 0.9f, 1.6f}, kWood).Grounded() + Dome(0.42f, wares, 5).Row(3, kRight * 0.95f).At(0.f, 0.9f, 0.3f) +
         Post(0.07f, 2.3f, kWhite, 3).At(1.4f, 0.f, 0.f).Paired() + Awning(3.4f, stripes).Raised(2.7f).Around(2) +
         Shadow({4.4f, 3.4f});
}

Model Square() {
  // The poles stand 5.2 from the middle to carry a bunting 10.4 long, hung just below their tops.
  // The quarter turn makes it run away from the street before it is mirrored to both edges.
  const Model poles = Post(0.08f, 3.6f, kWhite, 4).At(5.2f, 0.f, 0.f).Paired();
  return Patch(Outlines::Ellipse(Vec2(10.6f), 14), kPavement) +
         (poles + Bunting(10.4f).Raised(3.5f)).Turned(90.f).At(4.6f, 0.f, 0.f).Paired();
}

Model GardenLantern() {
  const Model lantern = Lathe({{0.11f, 1.f}, {0.19f, 1.3f}}, kCream, 5).LitAtNight().Glowing(0.5f);
  return Post(0.06f, 1.f, kNavy, 4) + lantern + Lathe({{0.26f, 1.3f}, {0.f, 1.48f}}, kNavy, 5) + Shadow(0.45f);
}

// Whatever stands on a lawn is raised by this much in both gardens.
constexpr float kLawnHeight = 0.14f;

/// Low enough for a camera to look across: paths that cross at a round bed, with box hedges, benches and lanterns.
Model Garden() {
  const Model paths = Patch({1.8f, 10.f}, kPavement, 1) + Patch({10.f, 1.8f}, kPavement, 1) +
                      Patch(Outlines::Ellipse(Vec2(5.2f), 14), kPavement, 2);
  const Model topiary =
      Post(0.08f, 0.6f, kDarkWood, 3) + Sphere(0.42f, kLeaf, 6).Graded(kDarkLeaf, kLightLeaf).Raised(0.8f);
  const Model bed = BandedLathe({{1.45f, 0.f}, {1.35f, 0.4f}, {0.f, 0.5f}}, {kStone, kDarkLeaf}, 8) +
                    Flower(kRed).Scaled(1.3f).At(1.f, 0.4f, 0.f).Around(6) + topiary.Raised(0.4f);
  // One set serves the back and the front of its side. Moved by -2.7, its hedge comes to z = -4
  // and its flower bed to 3.5, on either side of the crossing path; mirroring fills the other
  // half.
  const Model corner = Hedge(3.2f).At(0.f, 0.f, -1.3f) + Bench() + GardenLantern().At(-1.4f, 0.f, 0.2f) +
                       FlowerBed(3.f, kYellow).At(0.f, 0.f, 6.2f);
  return Lawn() + (paths + bed + corner.At(3.25f, 0.f, -2.7f).Paired()).Raised(kLawnHeight);
}

/// Behind the garden, where it is seen only across it.
Model FlowerLawn() {
  const Model beds = FlowerBed(5.f, kRed).Row(2, kForward * 4.f) + Hedge(8.f).At(0.f, 0.f, -4.4f);
  return Lawn() + (beds + Bench().At(0.f, 0.f, -3.4f)).Raised(kLawnHeight);
}

Model BackHouse(Color wall, Color roof) {
  constexpr Vec3 kSize{8.f, 4.8f, 5.5f};
  const Model window = Window({1.2f, 1.3f}, kWhite, 1, 1).Raised(3.5f);
  // Depth and width are swapped for the roof because the quarter turn swaps them back. The gables
  // then face sideways and the ridge runs along x.
  return Walls(kSize, wall) + AllRound(window, {kSize.x, kSize.z}, 2.5f) +
         (GableRoof({kSize.z, 2.4f, kSize.x}, roof, wall).Turned(90.f) + Chimney().At(2.f, 1.2f, 0.6f)).Raised(kSize.y);
}

}  // namespace

District OldTown() {
  constexpr Roof kGable = Roof::GableToStreet;
  constexpr Roof kRidge = Roof::RidgeAlongStreet;
  const Model tree = RoundTree();
  // The house keeps its right side, unlike those in a terrace, since that side looks onto the open
  // seating.
  const Model cafe =
      House({.footprint = Vec2(kHouseWidth), .wall = kPeach, .roof = kTeal, .awning = kRed}).At(-2.8f, 0.f, 0.7f) +
      CafeTable(kRed).At(2.8f, 0.f, 3.4f) + tree.At(3.f, 0.f, -1.5f);
  // An empty pair of braces as the last argument of Townhouse means no awning, so that house gets
  // flower boxes. The order of the landmarks matters, as they are picked by number.
  return {
      .ground = kCobbles,
      .groundCover = Strewn(Panel({0.8f, 0.5f}, kCobbles.Shaded(0.88f)).Row(2, {0.45f, 0.6f, 0.f}), 9),
      .frontages = {Terrace(Townhouse(kButter, kRed, kGable, kTeal), Townhouse(kPowder, kOrange, kGable, {})),
                    Terrace(Townhouse(kRose, kBlue, kRidge, {}), Townhouse(kMint, kRed, kGable, kOrange)), cafe,
                    Terrace(Townhouse(kLilac, kOrange, kGable, kPink), Townhouse(kCream, kTeal, kRidge, kBlue)),
                    Terrace(Townhouse(kPowder, kRed, kGable, {}), Townhouse(kButter, kPurple, kGable, kGreen))},
      .backyards = {BackHouse(kCream, kRed) + DistantTree().At(3.f, 0.f, 4.6f),
                    tree.Scaled(1.3f).Row(2, {4.f, 0.f, 3.f}), BackHouse(kRose, kOrange),
                    DistantTree(kBlossom).Scaled(1.4f),
                    BackHouse(kButter, kBrick) + DistantTree().At(-3.f, 0.f, -4.6f)},
      .landmarks = {Patch(Outlines::Ellipse(Vec2(10.6f), 14), kPavement) + ClockTower().At(0.f, 0.f, 2.6f) +
                        PottedBush().At(3.2f, 0.f, 4.6f).Paired() + tree.At(4.f, 0.f, -3.5f).Paired(),
                    Square() + Fountain(),
                    Square() + MarketStall(kRed, kOrange).Turned(60.f).At(-2.8f, 0.f, 0.5f) +
                        MarketStall(kGreen, kRed).Turned(-60.f).At(2.8f, 0.f, 0.5f)},
      .clearings = {Garden(), FlowerLawn()},
  };
}

}  // namespace Content::Districts
