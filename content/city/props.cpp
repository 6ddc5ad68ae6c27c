/*
 * Builds the small things that furnish the city, such as trees, fences, street furniture and
 * ground markings, each as a Model round its own origin. Leaves share Foliage() for their
 * colouring, and flat shapes go down with Patch(), whose layers keep them from lying in one plane.
 * Strewn() and Tufts() scatter things with a random stream of fixed seed, so the same arguments
 * give the same layout every time. Tufts() also looks at the geometry already standing on a plot
 * and keeps off it.
 */
#include "content/city/props.h"

#include "content/city/city_map.h"
#include "engine/math/random.h"

namespace Content::Props {
using namespace Palette;
namespace {

/// Cool underneath and sunny on top.
Model Foliage(const Model& shape, Color leaves) {
  return shape.Graded(leaves * Color{0.72f, 0.82f, 0.92f}, Lerp(leaves, kButter, 0.36f)).Glowing(0.12f);
}

Model Trunk(float height) { return Lathe({{0.36f, 0.f}, {0.22f, height}}, kDarkWood, 5); }

Model PalmLeaf() {
  Surface leaf;
  const Vec3 root{0.f, 0.f, 0.f}, crest{0.f, 0.75f, 1.2f}, tip{0.f, -0.45f, 2.6f};
  // Each pass makes one half of the leaf. The crest at 0.75 is higher than the edges at 0.35, so
  // the leaf is folded along its middle, and the tip droops below the root.
  for (const float side : {-0.6f, 0.6f}) {
    leaf.AddFace({root, {side, 0.35f, 1.3f}, crest}, kUp, kLeaf);
    leaf.AddFace({crest, {side, 0.35f, 1.3f}, tip}, kUp, kLeaf);
  }
  return Model(std::move(leaf)).Graded(kLeaf, kLightLeaf);
}

// For a decal that must be seen from behind as well.
Model BothWays(const Model& decal) { return decal + decal.Turned(180.f); }

/// Where things are strewn over a cell, clear of its neighbours'.
constexpr float kStrewnReach = kHalfTile - 0.9f;

/// Whether a circle and a triangle overlap in the plan.
bool IsNear(Vec2 a, Vec2 b, Vec2 c, Vec2 centre, float radius) {
  // The cross product of the edge with the way to the centre: its sign tells on which side of the
  // edge the centre lies.
  const auto side = [centre](Vec2 from, Vec2 to) {
    const Vec2 edge = to - from, toCentre = centre - from;
    return edge.x * toCentre.y - edge.y * toCentre.x;
  };
  const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
  // On the same side of all three edges means inside. Both signs are accepted because triangles
  // seen from above may wind either way.
  if ((ab >= 0.f && bc >= 0.f && ca >= 0.f) || (ab <= 0.f && bc <= 0.f && ca <= 0.f)) return true;
  const auto isNearEdge = [centre, radius](Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    // How far along the edge the nearest point lies, kept between its ends. From (0, 0) to (4, 0)
    // a centre at (5, 0) gives 20 / 16 = 1.25, held at 1, so the distance is taken from (4, 0). An
    // upright edge has no length in the plan, and the lower bound keeps that from dividing by
    // zero.
    const float along = std::clamp(Dot(centre - from, edge) / std::max(Dot(edge, edge), 1e-6f), 0.f, 1.f);
    return Distance(from + edge * along, centre) < radius;
  };
  return isNearEdge(a, b) || isNearEdge(b, c) || isNearEdge(c, a);
}

}  // namespace

Model RoundTree(Color leaves) {
  const Model crown =
      Sphere(1.65f, leaves, 9).Scaled({1.f, 0.92f, 1.f}).Raised(3.f) + Sphere(1.f, leaves, 7).At(1.1f, 2.3f, 0.5f);
  // Both spheres go through Foliage() as one shape, so the shading runs over the crown as a whole.
  return Trunk(1.9f) + Foliage(crown, leaves) + Shadow(2.2f);
}

Model DistantTree(Color leaves) {
  return Post(0.3f, 1.6f, kDarkWood, 3) + Foliage(Sphere(1.8f, leaves, 8).Raised(2.9f), leaves);
}

Model FruitTree(Color fruit) {
  constexpr float kCrown = 1.5f;
  // Set on the surface of a crown centred on the origin, so that the rotations below slide it over
  // the sphere. The crown is therefore raised only after the fruit is on, and the fruit is added
  // after Foliage() to keep its own colour.
  const Model one = Disc(0.22f, fruit, 6).OnFront(kCrown);
  const Model crop = one.Pitched(-12.f).Around(5) + one.Pitched(-48.f).Turned(30.f).Around(3);
  return Trunk(1.4f) + (Foliage(Sphere(kCrown, kLeaf, 9), kLeaf) + crop).Raised(2.4f) + Shadow(1.9f);
}

Model Fir() {
  // Each tier is shaded by itself, which sets it off from the next. The tiers overlap: the lowest
  // reaches 0.7 + 1.8 * 1.55 = 3.49, while the second starts at 2.
  const auto tier = [](float radius, float foot) {
    return Foliage(Lathe({{radius, foot}, {0.f, foot + radius * 1.55f}}, kDarkLeaf, 7), kDarkLeaf);
  };
  return Post(0.3f, 0.9f, kDarkWood, 3) + tier(1.8f, 0.7f) + tier(1.4f, 2.f) + tier(0.95f, 3.3f);
}

Model Poplar() {
  const Model crown = Lathe({{0.2f, 1.f}, {0.85f, 1.6f}, {0.9f, 2.6f}, {0.55f, 3.7f}, {0.f, 4.3f}}, kLeaf, 7);
  return Trunk(1.1f).Scaled({0.7f, 1.f, 0.7f}) + Foliage(crown, kLeaf) + Shadow(1.2f);
}

Model Palm() {
  constexpr float kHeight = 4.4f;
  // Bends more the higher the point: nothing at the ground, 0.05 * 4.4 * 4.4 = 0.97 at the top.
  // The crown is placed by the same function, so it stays on the trunk whatever the curve.
  const auto lean = [](Vec3 point) { return point + kRight * (0.05f * point.y * point.y); };
  // The points between foot and top give the warp something to bend; with only two the trunk would
  // lean as a straight line.
  const Model trunk =
      BandedLathe({{0.38f, 0.f}, {0.3f, 1.1f}, {0.26f, 2.2f}, {0.23f, 3.3f}, {0.2f, kHeight}}, {kWood, kSoil}, 5);
  const Model crown = PalmLeaf().Around(6) + PalmLeaf().Scaled(0.7f).Pitched(-30.f).Turned(30.f).Around(3) +
                      Sphere(0.42f, kDarkWood, 5).Raised(-0.2f);
  return trunk.Warped(lean) + crown.At(lean(kUp * kHeight)) + Shadow(2.f).At(0.8f, 0.f, 0.f);
}

Model Bush(Color leaves) { return Foliage(Dome(0.9f, leaves, 7).Scaled({1.f, 1.15f, 1.f}), leaves); }

Model Rock() { return Dome(0.9f, kStone, 5).Scaled({1.3f, 0.9f, 1.f}).Grounded().Faceted(); }

Model Flower(Color petals) {
  // Yellow petals get an orange middle, which would not show in yellow.
  const Model head = Disc(0.3f, petals, 6) + Disc(0.12f, petals == kYellow ? kOrange : kYellow, 4).OnFront(0.f);
  return head.OnTop(0.2f);
}

Model FlowerBed(float length, Color petals) {
  // A bed of 4 gets 3 pairs, and one shorter than 1.3 still gets one.
  const int pairs = std::max(1, static_cast<int>(length / 1.3f));
  const Model pair = Flower(petals).At(-0.3f, 0.f, 0.18f) + Flower(kWhite).Scaled(0.8f).At(0.3f, 0.f, -0.18f);
  return Block({length, 0.25f, 1.3f}, kDarkGrass).Grounded() +
         pair.Scaled(1.25f).Row(pairs, kRight * 1.35f).Raised(0.15f);
}

Model Hedge(float length) {
  const Outline section{{-0.45f, 0.f}, {-0.5f, 0.6f}, {-0.28f, 0.95f}, {0.28f, 0.95f}, {0.5f, 0.6f}, {0.45f, 0.f}};
  return Foliage(Silhouette(section, length, kLeaf).Without(-kUp), kLeaf);
}

Model PicketFence(float length, Color paint) {
  constexpr float kSpacing = 0.75f;
  const Model picket = Lathe({{0.21f, 0.f}, {0.21f, 0.85f}, {0.f, 1.1f}}, paint, 3);
  // A length of 3 gives 3 / 0.75 + 1 = 5 pickets. The count is rounded down, so lengths that are
  // multiples of 0.75 fill the rail exactly.
  return picket.Row(static_cast<int>(length / kSpacing) + 1, kRight * kSpacing) +
         Beam({-length / 2, 0.55f, 0.f}, {length / 2, 0.55f, 0.f}, 0.15f, paint);
}

Model RailFence(float length, Color paint) {
  // The length must be at least 3, so that there are two posts and a gap to divide by. A fence of
  // 10 has 4 posts, 9.6 / 3 = 3.2 apart.
  const int posts = static_cast<int>(length / 3.f) + 1;
  const Model rail = Beam({-length / 2, 0.f, 0.f}, {length / 2, 0.f, 0.f}, 0.16f, paint);
  return Block({0.28f, 1.2f, 0.28f}, paint.Shaded(0.88f)).Row(posts, kRight * ((length - 0.4f) / (posts - 1))) +
         rail.Row(2, kUp * 0.45f).Raised(0.7f);
}

Model Bench() {
  constexpr float kPlank = 0.12f;
  // The plank's own thickness is taken off, so that its top is at Seat::kHeight.
  return Block({2.f, kPlank, 0.7f}, kOrange).Raised(Seat::kHeight - kPlank) +
         Block({2.f, 0.5f, kPlank}, kOrange).Pitched(-10.f).At(0.f, 0.68f, -0.33f) +
         Silhouette({{0.3f, 0.f}, {0.3f, 0.45f}, {-0.46f, 1.f}, {-0.46f, 0.f}}, 0.12f, kNavy)
             .At(0.8f, 0.f, 0.f)
             .Paired() +
         Shadow({2.8f, 1.4f});
}

Model StreetLamp() {
  const Model pole = Lathe({{0.24f, 0.f}, {0.09f, 0.7f}, {0.08f, 2.9f}}, kNavy, 5);
  const Model lantern = Lathe({{0.16f, 2.9f}, {0.36f, 3.5f}}, kCream, 6).LitAtNight().Glowing(0.5f);
  return pole + lantern + Lathe({{0.46f, 3.5f}, {0.f, 3.85f}}, kNavy, 6) + Shadow(0.6f);
}

Model Hydrant() {
  return Lathe({{0.24f, 0.f}, {0.24f, 0.65f}, {0.17f, 0.85f}, {0.f, 0.92f}}, kFire, 6).Glossy() +
         Block({0.75f, 0.2f, 0.2f}, kYellow).Raised(0.42f);
}

Model TrafficCone() {
  return Block({0.7f, 0.08f, 0.7f}, kOrange) +
         BandedLathe({{0.29f, 0.f}, {0.19f, 0.35f}, {0.12f, 0.6f}, {0.f, 0.95f}}, {kOrange, kWhite}, 6);
}

Model Crate(Color paint) {
  const Model slat = Panel({1.45f, 0.2f}, paint.Shaded(0.78f));
  // The crossed slats are centred on a face, half of 1.3 up and half of 1.3 out, and then repeated
  // on all four sides.
  return Block(Vec3(1.3f), paint).Grounded() +
         (slat.Rolled(45.f) + slat.Rolled(-45.f)).Raised(0.65f).OnFront(0.65f).Around(4);
}

Model Drum(Color paint) {
  // One colour for each stretch between two points: the white band runs from 0.5 to 0.8, and the
  // last stretch, inwards at 1.3, is the lid.
  return BandedLathe({{0.5f, 0.f}, {0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 1.3f}, {0.f, 1.3f}},
                     {paint, kWhite, paint, paint}, 7);
}

Model Parasol(Color stripes) {
  return Post(0.06f, 2.4f, kWhite, 3) +
         WedgedLathe({{1.6f, 1.95f}, {0.95f, 2.45f}, {0.f, 2.7f}}, {stripes, kWhite}, 10) + Shadow(1.8f).Raised(0.03f);
}

Model Pennant(float height, Color cloth) {
  return Post(0.06f, height, kWhite, 3) + Decal({{1.2f, -0.35f}, {0.f, -0.7f}, {0.f, 0.f}}, cloth).Raised(height) +
         Decal({{-1.2f, -0.35f}, {0.f, -0.7f}, {0.f, 0.f}}, cloth).Turned(180.f).Raised(height);
}

Model Bunting(float length) {
  // Below 0.7 there is no flag and the model stays empty; the loop that divides by the count is
  // then not entered.
  const int count = static_cast<int>(length / 0.7f);
  Model flags;
  for (int i = 0; i < count; ++i) {
    // Runs from just above -1 to just below 1, with 0 in the middle of the string.
    const float along = (i + 0.5f) / count * 2.f - 1.f;
    const Model flag = Decal({{-0.35f, 0.f}, {0.35f, 0.f}, {0.f, -0.65f}}, kToys[i * 3 % kToys.size()]).Glowing(0.5f);
    // The string sags as a parabola, 0.06 of its length in the middle, or 0.6 for a length of 10.
    // Its slope at the ends is 0.24, about 14 degrees, so the roll keeps each flag square to the
    // string; change the two together.
    flags += BothWays(flag).Rolled(along * 14.f).At(along * length / 2, (along * along - 1.f) * length * 0.06f, 0.f);
  }
  return flags;
}

Model Fountain() {
  const Model basin = BandedLathe({{2.7f, 0.f}, {2.7f, 0.7f}, {2.3f, 0.7f}, {2.3f, 0.5f}, {0.f, 0.5f}},
                                  {kStone, kWhite, kStone, kWater}, 12);
  const Model bowl = BandedLathe({{0.45f, 0.5f}, {0.3f, 1.4f}, {1.25f, 1.9f}, {1.05f, 1.9f}, {0.f, 1.9f}},
                                 {kStone, kStone, kWhite, kShallows}, 10);
  const Model jet = Lathe({{0.12f, 1.9f}, {0.2f, 2.8f}, {0.75f, 2.6f}, {0.5f, 3.1f}, {0.f, 3.25f}}, kShallows, 8);
  return basin + bowl + jet.Graded(kWater, kWhite).Glowing(0.4f) + Shadow(3.5f);
}

Model Lawn() {
  constexpr float kHeight = 0.14f;
  const Outline plan = Outlines::Rounded(Outlines::Rectangle(Vec2(10.4f)), 2.f);
  // The grass is a little smaller than the slab, which leaves a white kerb about 0.3 wide.
  return Slab(plan, kHeight, kWhite) + Patch(plan, kGrass).Scaled({0.94f, 1.f, 0.94f}).Raised(kHeight);
}

Model Strewn(const Model& decal, int count) {
  // Seeded by the count, so things strewn in equal number land on the same places.
  RandomStream random(static_cast<std::uint64_t>(count));
  Model strewn;
  for (int i = 0; i < count; ++i) {
    const float back = random.Value();
    // Across the cell each gets a strip of its own, while squaring draws them towards +z: half of
    // them fall in the front quarter of the depth.
    const Vec3 place{Lerp(-kStrewnReach, kStrewnReach, (i + 0.5f) / count), 0.f,
                     Lerp(kStrewnReach, -kStrewnReach, back * back)};
    strewn += decal.Scaled(random.Range(0.7f, 1.2f)).Pitched(-90.f).At(place);
  }
  return strewn;
}

Model Tuft(Color grass) {
  // A three-sided spike open below is the fewest triangles that look solid from every side, and its flat faces catch
  // the sun and the shade apart, which draws each blade.
  const auto blade = [](float height, float lean, Color foot, Color tip) {
    // Coloured before it is rolled, so that the shading runs along the blade however far it leans.
    return Lathe({{0.26f, 0.f}, {0.f, height}}, foot, 3).Scaled({0.5f, 1.f, 1.f}).Graded(foot, tip).Rolled(-lean);
  };
  const Color deep = grass * Color{0.6f, 0.76f, 0.72f}, sunny = Lerp(grass, kButter, 0.5f);
  const Color mid = Lerp(deep, sunny, 0.4f);
  return blade(0.95f, 8.f, deep, sunny) + blade(0.75f, 30.f, deep, mid).At(0.12f, 0.f, 0.f).Turned(120.f) +
         blade(0.7f, 34.f, mid, sunny).At(0.12f, 0.f, 0.f).Turned(240.f) +
         blade(0.6f, 40.f, deep, sunny).At(0.1f, 0.f, 0.f).Turned(-10.f);
}

Model Tufts(const Model& standing, Color grass) {
  constexpr int kTufts = 2;
  constexpr int kTries = 12;
  constexpr float kTuftRadius = 0.7f;
  // Only geometry with the Solid finish counts as cover. Height is dropped below, so a crown
  // overhead keeps tufts away just as a trunk does.
  const Surface cover = standing.Geometry(Finish::Solid);
  const auto isBare = [&cover](Vec2 spot) {
    for (std::size_t i = 0; i < cover.indices.size(); i += 3) {
      const auto plan = [&](std::size_t corner) {
        const Vec3 point = cover.vertices[cover.indices[i + corner]].position;
        return Vec2{point.x, point.z};
      };
      if (IsNear(plan(0), plan(1), plan(2), spot, kTuftRadius)) return false;
    }
    return true;
  };
  const Model tuft = Tuft(grass);
  RandomStream random(kTries);
  std::vector<Vec2> spots;
  Model tufts;
  // Stops at two tufts or after twelve tries, so a crowded plot may get one or none.
  for (int i = 0; i < kTries && static_cast<int>(spots.size()) < kTufts; ++i) {
    const float back = random.Value();
    const Vec2 spot{random.Range(-kStrewnReach, kStrewnReach), Lerp(kStrewnReach, -kStrewnReach, back * back)};
    // Drawn before the spot is judged, so that each try uses up the same number of random values
    // and a rejected spot does not shift the later ones.
    const float scale = random.Range(0.85f, 1.2f), yaw = random.Range(0.f, 360.f);
    // Tufts keep at least 3 apart. This is tested first as it is far cheaper than going through
    // the triangles.
    const bool isCrowded = std::ranges::any_of(spots, [spot](Vec2 other) { return Distance(spot, other) < 3.f; });
    if (isCrowded || !isBare(spot)) continue;
    spots.push_back(spot);
    tufts += tuft.Scaled(scale).Turned(yaw).At(spot.x, 0.f, spot.y);
  }
  return tufts;
}

Model Daisies() {
  const Model daisy = Disc(0.24f, kWhite, 5) + Disc(0.1f, kYellow, 3).OnFront(0.f);
  return Strewn(daisy, 4).Raised(0.01f);
}

Model Joints(Color paving) {
  // Two panels of half a tile end to end make a line as long as the tile. The lines are built
  // upright and then laid flat, and a copy turned by 90 degrees crosses them.
  const Model joints =
      Panel({0.09f, kHalfTile}, paving.Shaded(0.9f)).Row(2, kUp * kHalfTile).Row(3, kRight * 4.f).Pitched(-90.f);
  return joints + joints.Turned(90.f);
}

Model Patch(const Outline& plan, Color color, int layer) {
  constexpr float kLayerHeight = 0.012f;
  // Layer 0 lies at 0.012, layer 1 at 0.024 and layer 2 at 0.036. Patches that overlap need
  // different layers, or they would flicker through each other.
  return Slab(plan, 0.f, color).Raised(kLayerHeight * (layer + 1));
}

Model Patch(Vec2 size, Color color, int layer) { return Patch(Outlines::Rectangle(size), color, layer); }

}  // namespace Content::Props
