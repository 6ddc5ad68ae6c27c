/*
 * Models the road in rows one tile long, and the signs, bridge arch and boom that stand along it.
 * Whatever lies flat is made in pieces of kPiece and laid out twice along z, so that the bend has
 * enough corners to work on. The verge is at +x, between the road's edge at kHalfWidth and the
 * tile's edge at kHalfTile.
 */
#include "content/highway/roadway.h"

#include "content/city/props.h"
#include "content/highway/layout.h"
#include "content/models/kit/kit.h"

namespace Content::Highway {

using namespace Palette;

namespace {

/// The world bend is worked out per corner, so nothing flat is longer than this.
constexpr float kPiece = kHalfTile;
constexpr float kVergeWidth = kHalfTile - kHalfWidth;

// The copies are centred at half a piece before and behind the origin, so together they run from
// -kHalfTile to kHalfTile.
Model Twice(const Model& piece) { return piece.Row(2, kForward * kPiece); }

// Centred on z, and across the middle of the verge. Its top is 0.02 above kGroundHeight, clear of
// a surface at that height.
Model Kerb(float length) {
  return Block({kVergeWidth, kGroundHeight + 0.02f, length}, kKerb)
      .Grounded(0.25f)
      .At(kHalfWidth + kVergeWidth / 2, 0.f, 0.f);
}

Model Rail() {
  // The band goes without its underside and its ends. The ends of the two pieces meet, so faces
  // there would be hidden.
  const Model band = Silhouette(Outlines::Rectangle({kPiece, 0.34f}), 0.16f, kWhite)
                         .Without(-kUp)
                         .Without(kForward)
                         .Without(-kForward);
  // The four posts stand at z = -4.5, -1.5, 1.5 and 4.5.
  return (Twice(band).Raised(0.72f) + Block({0.26f, 1.f, 0.26f}, kRed).Row(4, kForward * 3.f))
      .At(kHalfWidth + 0.4f, 0.f, 0.f);
}

// The plate's lower edge is kFoot above the ground: a board 2.6 high has its middle at 2.2 + 1.3 =
// 3.5. The coloured face is 0.3 smaller than the plate, which leaves a white rim of 0.15 all
// round. The posts reach 0.2 up behind the plate, so no gap shows.
Model Board(Vec2 size, Color color, const Model& picture) {
  constexpr float kDepth = 0.2f;
  constexpr float kFoot = 2.2f;
  const Model plate = Extrusion(Outlines::Rounded(Outlines::Rectangle(size), 0.5f), kDepth, kWhite);
  const Model face = RoundedPanel(size - 0.3f, 0.4f, color) + picture.OnFront(0.f);
  return (plate + face.OnFront(kDepth / 2)).Glowing(0.6f).Raised(kFoot + size.y / 2) +
         Post(0.13f, kFoot + 0.2f, kSteel).At(size.x * 0.3f, 0.f, -0.1f).Paired() + Shadow({size.x, 1.2f});
}

/// It faces the road, which is at -x.
Model Shelter() {
  // Modelled facing +z with its wall and posts at the back, z = -0.7. The turn at the end takes
  // the back to +x, away from the road.
  const Model roof =
      BevelledBox({4.4f, 0.3f, 1.9f}, 0.12f, kTaxi).Glossy() + Chequers(0.3f, 13, 2, kInk, kWhite).OnTop(0.3f);
  const Model wall = Box({4.f, 1.7f, 0.1f}, kGlass).At(0.f, 0.6f, -0.7f);
  return (roof.Raised(2.6f) + wall + Post(0.1f, 2.6f, kNavy).At(2.f, 0.f, -0.7f).Paired() + Props::Bench())
      .Turned(-90.f);
}

}  // namespace

Model LanesRow() {
  // Four strips, each a quarter of the tile wide, cover its full width, so the asphalt runs on
  // beneath the verge.
  const Model asphalt =
      Slab(Outlines::Rectangle({kHalfTile / 2, kPiece}), 0.f, kAsphalt).Row(4, kRight * (kHalfTile / 2));
  const auto line = [](float x, float length, Color color) {
    return Props::Patch({0.2f, length}, color, 1).At(x, 0.f, 0.f);
  };
  // Two halves make the edge line unbroken along the piece, while the dashes below are 2.8 long,
  // once in each piece, with a gap between.
  const Model edges = line(1.5f * kLaneWidth + 0.15f, kPiece / 2, kMarking).Row(2, kForward * (kPiece / 2)).Paired();
  // Yellow warns of the oncoming lane.
  const Model dashes = line(kLaneWidth / 2, 2.8f, kMarking) + line(-kLaneWidth / 2, 2.8f, kYellow);
  return Twice(asphalt + edges + dashes);
}

// Rail already spans the whole row, so just the kerb is doubled.
Model VergeRow() { return Twice(Kerb(kPiece)) + Rail(); }

Model JunctionRow() {
  constexpr float kCorner = kHalfTile - kKerbOffset;
  const Model corner = Kerb(kCorner) + Props::TrafficCone().At(kHalfWidth + 0.45f, kGroundHeight, 0.f);
  // Spaced so that each corner ends flush with an end of the tile, which leaves the opening for
  // the street between them.
  return corner.Row(2, kForward * (kTileSize - kCorner));
}

Model LayByRow() {
  constexpr float kBayEdge = 7.2f;
  constexpr float kPlatformHeight = 0.42f;
  constexpr Vec2 kPlatform{5.f, 11.4f};
  // The points at z = 0 are on straight sides and don't alter the shape. They split the sides so
  // that none is longer than kPiece. The bay also overlaps the road by 0.3, to hide the seam.
  const Outline bay{{kHalfWidth - 0.3f, -kHalfTile}, {kBayEdge, -kHalfTile},         {kBayEdge, 0.f},
                    {kBayEdge, kHalfTile},           {kHalfWidth - 0.3f, kHalfTile}, {kHalfWidth - 0.3f, 0.f}};
  const Model platform =
      Slab(Outlines::Rounded(Outlines::Rectangle(kPlatform), 0.6f), kPlatformHeight, kPavement, 0.06f) +
      (Shelter().At(1.3f, 0.f, -1.5f) + Props::StreetLamp().At(1.4f, 0.f, 4.6f)).Raised(kPlatformHeight);
  const Model hatching = Props::Patch({1.7f, 0.22f}, kTaxi, 1).Turned(-35.f).Row(7, kForward * 1.5f);
  // The hatching is lifted by 0.02, the thickness of the bay, to lie on its surface. The platform
  // begins where the bay ends, at x = 7.2.
  return (Slab(bay, 0.02f, kAsphalt.Shaded(1.12f)) + hatching.At(6.f, 0.02f, 0.f)).Raised(kGroundHeight) +
         platform.At(kBayEdge + kPlatform.x / 2, 0.f, 0.f);
}

Model BridgeArch() {
  constexpr int kSteps = 8;
  constexpr float kHeight = 3.6f;
  std::vector<Vec3> bow;
  Model hangers;
  for (int step = 0; step <= kSteps; ++step) {
    const float along = 2.f * static_cast<float>(step) / kSteps - 1.f;
    // A parabola over the length of the tile: `along` runs from -1 to 1, so step 2 is at -0.5 and
    // 3.6 * 0.75 = 2.7 high.
    bow.emplace_back(0.f, kHeight * (1.f - along * along), along * kHalfTile);
    // The first and last steps are skipped, as the bow is at height 0 there. This must follow the
    // line above, since it reads the point just added.
    if (step % kSteps != 0) hangers += Post(0.07f, bow.back().y, kWhite, 3).At(0.f, 0.f, bow.back().z);
  }
  return (Tube(bow, 0.3f, kRed).Glossy() + hangers).At(kHalfTile + 0.1f, 0.f, 0.f);
}

Model HighwaySign() {
  // The half of the road at +x. Its mirror image leaves a green strip down the middle that narrows
  // from 0.24 to 0.14 with distance.
  const Model lane = Decal({{0.12f, -0.85f}, {0.95f, -0.85f}, {0.3f, 0.85f}, {0.07f, 0.85f}}, kWhite);
  return Board({3.f, 2.6f}, kGreen, lane.Paired());
}

Model TownSign() {
  // The outline starts at the ground line, and the gable adds 0.45 to `height`.
  const auto house = [](float height, Color color) {
    return Decal({{-0.38f, 0.f}, {0.38f, 0.f}, {0.38f, height}, {0.f, height + 0.45f}, {-0.38f, height}}, color);
  };
  // Seen from the front, -x is to the right.
  const Model arrow = Decal(
      {{0.6f, -0.2f}, {0.f, -0.2f}, {0.f, -0.55f}, {-0.7f, 0.f}, {0.f, 0.55f}, {0.f, 0.2f}, {0.6f, 0.2f}}, kWhite);
  const Model town = house(0.7f, kButter).At(1.5f, -0.75f, 0.f) + house(1.1f, kRose).At(0.65f, -0.75f, 0.f);
  return Board({4.6f, 2.4f}, kBlue, town + arrow.At(-1.f, 0.f, 0.f));
}

Model BoomPost() {
  return BevelledBox({0.8f, 1.6f, 0.8f}, 0.15f, kYellow).Grounded().Glossy() +
         Sphere(0.26f, kOrange, 8).Glowing().Raised(1.75f) + Shadow(0.9f);
}

Model BoomArm() {
  std::vector<Vec2> profile{{0.f, -0.5f}};
  // Seven bands of 0.6 run from -0.5 to 3.7, and the points on the axis close both ends. The part
  // below 0 becomes the stub behind the hinge.
  for (int band = 0; band <= 7; ++band) profile.emplace_back(0.17f, -0.5f + 0.6f * static_cast<float>(band));
  profile.emplace_back(0.f, profile.back().y + 0.1f);
  // The roll lays the arm along +x, and the shift in z brings it to the front of the post, which
  // is 0.4 deep from its middle.
  return BandedLathe(profile, {kWhite, kRed}, 6).Glowing(0.3f).Rolled(-90.f).At(0.f, 0.f, 0.55f);
}

}  // namespace Content::Highway
