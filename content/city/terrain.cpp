/*
 * Makes the ground or water of a cell and finishes the sides where it drops to a lower neighbour.
 * Only the higher of two cells draws the edge between them, so none is drawn twice. Noise is taken
 * from coordinates alone, so cells built separately get matching shades at a common corner.
 */
#include "content/city/terrain.h"

#include "engine/math/random.h"

namespace Content {
using namespace Palette;
namespace {

constexpr float kSeaLevel = -0.5f;
/// Below the highway, which lies on it.
constexpr float kCorridorLevel = -0.2f;
/// The world bend is worked out per corner. A dip in the middle keeps the ground below whatever lies flat on it.
constexpr float kDip = 0.05f;

Color GroundColor(RoadCoordinates cell, int east, int north, LandMap landAt) {
  // North is toward smaller y. Cells that meet at a corner name it alike and so get the same shade
  // there: the north-eastern corner of (3, 5) and the north-western one of (4, 5) are both (4, 4).
  const RoadCoordinates corner{cell.x + east, cell.y - north};
  const Land land = landAt(cell);
  Color color = DistrictOf(land).ground;
  if (CityMap::MarkAt(cell) == 'P') color = kPavement;
  if (land == Land::Sea) {
    // Looks at cells west of the corner. With land up to x = 9, corner 10 is shallow, 11 and 12
    // are plain water and 13 is deep.
    const auto isSea = [&](int westward) { return landAt({corner.x - westward, cell.y}) == Land::Sea; };
    color = !isSea(1) ? Lerp(kWater, kShallows, 0.6f) : isSea(3) ? kDeepWater : kWater;
  }
  return color.Shaded(Lerp(0.95f, 1.03f, Noise(corner)));
}

Model Ground(RoadCoordinates cell, LandMap landAt) {
  Surface ground;
  for (const auto& [east, north] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
    ground.AddVertex(Vec3(east - 0.5f, 0.f, north - 0.5f) * float{kTileSize}, kUp,
                     GroundColor(cell, east, north, landAt));
  }
  const std::uint32_t middle =
      ground.AddVertex(kUp * -kDip, kUp, Lerp(ground.vertices[0].color, ground.vertices[2].color, 0.5f));
  for (std::uint32_t i = 0; i < middle; ++i) ground.AddTriangle(i, (i + 1) % middle, middle);
  return Model(std::move(ground));
}

// Each of these finishes the northern edge of a cell that lies `drop` above its neighbour.

Model Bank(float drop, Color color) {
  // Reaches from the cell's level to 0.2 below the neighbour's: a drop of 0.3 makes a panel 0.5
  // high, centred at -0.25.
  return Panel({kTileSize, drop + 0.2f}, color).At(0.f, -drop / 2 - 0.1f, kHalfTile);
}

Model Quay(float drop) {
  const Model bollard = Lathe({{0.2f, 0.f}, {0.2f, 0.45f}, {0.36f, 0.55f}, {0.f, 0.75f}}, kNavy, 5);
  // Its top stands 0.2 above the cell's level, where the bollards are set, and its foot 0.2 below
  // the water.
  return (Block({kTileSize, drop + 0.4f, 0.8f}, kKerb).Grounded().Raised(-drop - 0.2f) +
          bollard.Row(2, kRight * 6.f).Raised(0.2f))
      .At(0.f, 0.f, kHalfTile);
}

/// Sand that slopes into a wavy line of foam.
Model Shore(float drop) {
  constexpr int kSteps = 6;
  struct Contour {
    float out;
    float wave;
    float height;
    Color color;
  };
  const float water = 0.06f - drop;
  const Color wetSand = kSand * Color{0.92f, 0.88f, 0.8f};
  // The first contour is straight and tucked under the cell's edge. Sand and foam are only 0.05
  // apart, which keeps the change of colour sharp.
  const std::array<Contour, 5> contours{{{-0.3f, 0.f, -0.02f, kSand},
                                         {1.6f, 0.6f, water, wetSand},
                                         {1.65f, 0.6f, water, kWhite},
                                         {2.3f, 0.8f, water, kWhite},
                                         {2.6f, 0.8f, water, kShallows}}};
  Surface shore;
  for (int step = 0; step <= kSteps; ++step) {
    const float along = static_cast<float>(step) / kSteps;
    for (const Contour& contour : contours) {
      // The sine is zero at both ends of the cell, so the shores of neighbours join.
      const float out = kHalfTile + contour.out + contour.wave * std::sin(2.f * kPi * along);
      const std::uint32_t vertex =
          shore.AddVertex({(along - 0.5f) * kTileSize, contour.height, out}, kUp, contour.color);
      // The same contour one step back. It wraps round at step 0, where it is not used.
      const auto before = static_cast<std::uint32_t>(vertex - contours.size());
      if (step > 0 && &contour != contours.data()) shore.AddQuad(vertex, vertex - 1, before - 1, before);
    }
  }
  return Model(std::move(shore));
}

}  // namespace

const Districts::District& DistrictOf(Land land) {
  using namespace Districts;
  static const std::map<Land, District> kLooks = [] {
    std::map<Land, District> looks;
    for (const auto& [kind, make] : {std::pair(Land::Beach, &Beach),
                                     {Land::BuildingSite, &BuildingSite},
                                     {Land::BusinessCentre, &BusinessCentre},
                                     {Land::Cottages, &Cottages},
                                     {Land::Farm, &Farm},
                                     {Land::Industry, &Industry},
                                     {Land::OldTown, &OldTown},
                                     {Land::Park, &Park},
                                     {Land::Port, &Port},
                                     {Land::Sea, &Sea},
                                     {Land::Woods, &Woods}}) {
      looks.emplace(kind, make());
    }
    looks.emplace(Land::Highway, District{.ground = kGrass});
    return looks;
  }();
  // Throws for a kind without an entry, such as a street.
  return kLooks.at(land);
}

float LevelOf(Land land) {
  return land == Land::Sea ? kSeaLevel : land == Land::Highway ? kCorridorLevel : kGroundHeight;
}

Model Terrain(RoadCoordinates cell, LandMap landAt) {
  return Ground(cell, landAt).Raised(LevelOf(landAt(cell))) + Edges(cell, landAt);
}

Model Edges(RoadCoordinates cell, LandMap landAt) {
  const Land land = landAt(cell);
  // A street's bank ends below its asphalt.
  const float level = land == Land::Street ? 0.f : LevelOf(land);
  Model edges;
  for (const Direction side : kCompass) {
    const Land neighbour = landAt(cell.GetCoordinatesWithShiftAtOne(side));
    // A street neighbour counts as kGroundHeight, so ordinary land gets no bank toward it.
    const float drop = level - LevelOf(neighbour);
    if (drop <= 0.f) continue;
    const Model edge = neighbour != Land::Sea ? Bank(drop, kDarkGrass) : land == Land::Beach ? Shore(drop) : Quay(drop);
    edges += edge.Turned(YawOf(side));
  }
  return edges.Raised(level);
}

// Seeds are distinct as long as y spans less than 1000: (3, 5) gives 3005.
float Noise(RoadCoordinates cell) { return RandomStream(static_cast<std::uint64_t>(cell.x * 1000 + cell.y)).Value(); }

}  // namespace Content
