/*
 * Builds the model of a street tile from its shape and open sides, with its furniture and lamp
 * light as separate models so that each can go to its own layer. Pieces are modelled for one
 * direction and turned to fit, with shared parts kept in statics. LampPosition decides for both
 * the lamp and its light, so the two stay together. Tile models are relative to the tile's centre,
 * and the caller moves them into place.
 */
#include "content/city/streets.h"

#include "content/city/props.h"

namespace Content {
using namespace Palette;
namespace {

constexpr float kKerbWidth = 0.3f;
/// It reaches under the kerbs.
constexpr float kAsphaltWidth = 2.f * kKerbOffset + kKerbWidth;
constexpr float kLampOffset = 5.2f;
constexpr int kCurveSteps = 5;

Model Marking(Vec2 size) { return Props::Patch(size, kMarking, 1); }

/// A kerb along `edge`, which has the asphalt on its left, and the pavement that `rest` closes behind it.
Model Pavement(const Outline& edge, const Outline& rest) {
  // Walking along the edge, the pavement lies on the right: heading (0, 1) gives an offset of (1,
  // 0) times the kerb width. A reversed edge would put the kerb on the asphalt.
  const Color shadedKerb = kKerb * Color{0.8f, 0.82f, 0.9f};
  Surface kerb;
  Outline inner;
  for (std::size_t i = 0; i < edge.size(); ++i) {
    // The ends meet the next tile squarely.
    const bool isEnd = i == 0 || i + 1 == edge.size();
    Vec2 along = Normalized(edge[std::min(i + 1, edge.size() - 1)] - edge[i > 0 ? i - 1 : 0]);
    // Works only for ends that run close to an axis: (0.99, 0.16) becomes (1, 0), but a diagonal
    // (0.71, 0.71) would become (1, 1) and widen the kerb.
    if (isEnd) along = glm::round(along);
    inner.push_back(edge[i] + Vec2(along.y, -along.x) * kKerbWidth);
    if (i == 0) continue;
    const auto at = [](Vec2 point, float height) { return Vec3(point.x, height, point.y); };
    const Vec3 from = at(edge[i - 1], kGroundHeight), to = at(edge[i], kGroundHeight);
    kerb.AddFace({at(edge[i - 1], -0.1f), at(edge[i], -0.1f), to, from}, {-along.y, 0.f, along.x}, shadedKerb);
    kerb.AddFace({from, to, at(inner[i], kGroundHeight), at(inner[i - 1], kGroundHeight)}, kUp, kKerb);
  }
  inner.insert(inner.end(), rest.begin(), rest.end());
  return Model(std::move(kerb)) + Slab(inner, 0.f, kPavement).Raised(kGroundHeight);
}

/// Along the whole eastern side.
Model SidePavement() {
  constexpr float kWidth = kHalfTile - kKerbOffset - kKerbWidth;
  const Model joints = Props::Patch({kWidth, 0.07f}, kPavement.Shaded(0.9f)).Row(4, kForward * 3.f);
  return Pavement({{kKerbOffset, -kHalfTile}, {kKerbOffset, kHalfTile}}, {Vec2(kHalfTile), {kHalfTile, -kHalfTile}}) +
         joints.At(kHalfTile - kWidth / 2, kGroundHeight, 0.f);
}

/// Between an open north and an open east.
Model InnerCorner() {
  // The arc ends at kKerbOffset on both sides, where the kerbs of the next tiles begin.
  return Pavement(Outlines::Arc(Vec2(kHalfTile), kHalfTile - kKerbOffset, 270.f, 180.f, kCurveSteps),
                  {Vec2(kHalfTile)});
}

/// Round the far side of a bend from the north to the east.
Model OuterCorner() {
  constexpr float kRadius = 5.f;
  Outline edge = Outlines::Arc(Vec2(kRadius - kKerbOffset), kRadius, 180.f, 270.f, kCurveSteps);
  // Straight ends carry the arc on to the tile's edges.
  edge.insert(edge.begin(), {-kKerbOffset, kHalfTile});
  edge.push_back({kHalfTile, -kKerbOffset});
  return Pavement(edge, {{kHalfTile, -kHalfTile}, Vec2(-kHalfTile), {-kHalfTile, kHalfTile}});
}

Model Bend() {
  // Set off from the centre, so that turning carries the dash round a circle about (kHalfTile - 1,
  // kHalfTile - 1), which touches the middle line of the street at x = 0.
  const Model dash = Marking({0.26f, 1.7f}).At(-kHalfTile + 1.f, 0.f, 0.f);
  Model dashes;
  for (const float angle : {11.f, 45.f, 79.f}) dashes += dash.Turned(-angle).At(kHalfTile - 1.f, 0.f, kHalfTile - 1.f);
  return InnerCorner() + OuterCorner() + dashes;
}

Model Asphalt(Vec2 size) { return Slab(Outlines::Rectangle(size), 0.f, kAsphalt); }

/// A whole tile of it, in pieces whose corners meet those of a straight, so that the world bend opens no crack.
Model AsphaltSquare() {
  constexpr float kRim = kHalfTile - kAsphaltWidth / 2;
  constexpr float kOut = kHalfTile - kRim / 2;
  const Model arm = Asphalt({kAsphaltWidth, kRim}).At(0.f, 0.f, kOut) + Asphalt(Vec2(kRim)).At(kOut, 0.f, kOut);
  return Asphalt(Vec2(kAsphaltWidth)) + arm.Around(4);
}

Model Straight() {
  return Asphalt({kAsphaltWidth, kTileSize}) + SidePavement().Paired() + Marking({0.26f, 2.f}).Row(3, kForward * 4.f);
}

Model Junction(Direction sides) {
  static const Model kCrossing = Marking({0.55f, 1.9f}).Row(6, kRight * 1.05f).At(0.f, 0.f, 4.9f);
  static const Model kCorner = InnerCorner();
  // The eastern pavement turned to the north, so that the same yaw serves crossings and closed
  // sides.
  static const Model kClosedSide = SidePavement().Turned(-90.f);
  Model junction = AsphaltSquare();
  for (const Direction side : kCompass) {
    junction += (HasAll(sides, side) ? kCrossing : kClosedSide).Turned(YawOf(side));
    // A corner needs both its sides open. With N, E and S open there are three crossings, one
    // closed side and two corners.
    if (HasAll(sides, side | RightOf(side))) junction += kCorner.Turned(YawOf(side));
  }
  return junction;
}

/// Lamps stand on alternate sides, clear of the benches, and not before what must be seen from across the street.
std::optional<Vec3> LampPosition(const CityTile& tile) {
  if (tile.shape != CityTile::Shape::Straight || tile.isGate) return std::nullopt;
  const Direction heading = tile.RunsNorthSouth() ? Direction::N : Direction::E;
  // Stepping one tile along the street flips the sum between even and odd, and so the side.
  const Direction side = (tile.cell.x + tile.cell.y) % 2 == 0 ? LeftOf(heading) : RightOf(heading);
  const char behind = CityMap::MarkAt(tile.cell.GetCoordinatesWithShiftAtOne(side));
  if (behind == 'F' || behind == 'P' || behind == '_') return std::nullopt;
  return VectorOf(side) * kLampOffset + VectorOf(heading) * 4.5f + kUp * kGroundHeight;
}

}  // namespace

Model StreetSurface(const CityTile& tile) {
  static const Model kStraight = Straight();
  static const Model kBend = AsphaltSquare() + Bend();
  if (tile.shape == CityTile::Shape::Junction) return Junction(tile.sides);
  if (tile.shape == CityTile::Shape::Straight) return kStraight.Turned(tile.RunsNorthSouth() ? 0.f : 90.f);
  // A bend must open on two sides next to each other: for S and W the match is S, whose right is
  // W.
  const auto opensTheBend = [&](Direction side) { return HasAll(tile.sides, side | RightOf(side)); };
  return kBend.Turned(YawOf(*std::ranges::find_if(kCompass, opensTheBend)));
}

Model StreetFurniture(const CityTile& tile) {
  constexpr int kTilesPerHydrant = 5;
  static const Model kLamp = Props::StreetLamp();
  static const Model kBench = Props::Bench();
  static const Model kHydrant = Props::Hydrant();
  Model furniture;
  if (const std::optional<Vec3> lamp = LampPosition(tile)) {
    furniture += kLamp.At(*lamp);
    // Only on a tile with a lamp, at the opposite corner: a lamp at x 5.2, z 4.5 puts it at -5.2,
    // -4.5.
    if ((tile.cell.x + tile.cell.y) % kTilesPerHydrant == 0) furniture += kHydrant.At(-lamp->x, lamp->y, -lamp->z);
  }
  for (const Seat& seat : CityMap::Get().Benches()) {
    // Seats have world positions, while this model is placed by the caller, so the tile's position
    // is taken off.
    if (seat.road == tile.cell) furniture += kBench.Turned(YawOf(seat.facing)).At(seat.position - tile.Position());
  }
  return furniture;
}

Model StreetLight(const CityTile& tile) {
  static const Model kPool = Halo(4.2f, kLampLight.WithAlpha(0.3f)).OnTop(0.08f);
  const std::optional<Vec3> lamp = LampPosition(tile);
  return lamp ? kPool.At(*lamp) : Model();
}

Model BarrierModel() {
  constexpr Vec3 kBoard{6.2f, 0.6f, 0.16f};
  const Model stripes = Stripes({kBoard.x, kBoard.y}, 9, {kRed, kWhite}).Raised(kBoard.y / 2).Glowing(0.3f);
  // Half the board's depth brings the stripes to its front, and Around(2) repeats them at the
  // back.
  const Model board = Box(kBoard, kWhite) + stripes.OnFront(kBoard.z / 2).Around(2);
  const Model trestle =
      Silhouette({{-0.55f, 0.f}, {-0.12f, 1.75f}, {0.12f, 1.75f}, {0.55f, 0.f}}, 0.3f, kYellow, 0.05f) +
      Sphere(0.28f, kOrange, 8).Glowing().Raised(1.95f);
  const Model noEntry = Disc(0.72f, kRed, 14) + Panel({0.95f, 0.26f}, kWhite).OnFront(0.f);
  const Model sign = Extrusion(Outlines::Ellipse(Vec2(1.7f), 14), 0.26f, kWhite) + noEntry.OnFront(0.13f).Around(2);
  return board.Raised(0.95f) + trestle.At(2.6f, 0.f, 0.f).Paired() + sign.Raised(1.5f) + Shadow({7.4f, 1.8f});
}

}  // namespace Content
