/*
 * Builds the city's objects and compares them with the map they come from. One test goes tile by
 * tile through roads, exits, barriers and edge triggers. The other takes the scenery's vertices
 * into world space, finds the map cell under each and checks that nothing tall stands where cars,
 * walkers or the camera need room.
 */
#include "content/city/city.h"

#include <gtest/gtest.h>

#include "content/city/city_map.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/driving/roads/road.h"
#include "game/driving/roads/road_trigger.h"

namespace Content {
namespace {

City Build() {
  City city;
  BuildAsleep([&city] { city = BuildCity(GameObject::Create("City")); });
  return city;
}

TEST(City, RoadsAreWhatTheMapSays) {
  const City city = Build();
  const CityMap& map = CityMap::Get();
  ASSERT_EQ(static_cast<std::size_t>(city.roadsContainer->ChildCount()), map.Tiles().size());
  // Put together from two roads, the westmost for x and the northmost for z. The corner it gives
  // is the gate at {1, 1}, so gates count towards the city's edges.
  const Vec3 northWest{city.mostWRoad->transform.Position().x, 0.f, city.mostNRoad->transform.Position().z};
  EXPECT_EQ(northWest, CityMap::PositionOf({1, 1}));

  for (const CityTile& tile : map.Tiles()) {
    SCOPED_TRACE(tile.cell.ToString());
    Road& road = *city.roads[tile.cell];
    EXPECT_LE(tile.Position().x, city.mostERoad->transform.Position().x);
    EXPECT_GE(tile.Position().z, city.mostSRoad->transform.Position().z);
    // The cell is set before InitTypes, and the shape, exits and barriers are read only after it.
    road.coordinates = tile.cell;
    road.InitTypes(true);
    EXPECT_EQ(road.isStraight(), tile.shape == CityTile::Shape::Straight);
    EXPECT_EQ(road.isTurn(), tile.shape == CityTile::Shape::Corner);
    EXPECT_EQ(road.isCrossRoad(), tile.shape == CityTile::Shape::Junction);
    EXPECT_EQ(road.allowedDirections, tile.exits);
    // These two junctions have the closed gates to their west, so a barrier belongs on that side
    // and nowhere else.
    const bool isBesideGate = tile.cell == RoadCoordinates{3, 1} || tile.cell == RoadCoordinates{3, 36};
    EXPECT_EQ(road.barriersPlacenent, isBesideGate ? Direction::W : Direction::None);
    for (const Direction side : kCompass) {
      GameObject& edge = road.GetColliderOnDirection(side);
      EXPECT_EQ(edge.transform.Position(), tile.Position() + VectorOf(side) * kHalfTile);
      EXPECT_EQ(edge.Get<RoadTrigger>()->directionOfTrigger, side);
    }
  }
}

TEST(City, SceneryKeepsOffTheStreetsTheLotsAndTheHighway) {
  constexpr float kFlat = kGroundHeight + 0.3f;
  constexpr float kCarHeight = 2.f;
  constexpr float kWalkersReach = 4.5f;
  const City city = Build();
  const CityMap& map = CityMap::Get();
  const Vec3 origin = CityMap::PositionOf({0, 0});

  for (const Ref<MeshRenderer> renderer : city.scenery->GetAllInChildren<MeshRenderer>()) {
    if (renderer->material) continue;  // Shadows and clouds.
    for (const Mesh::PackedVertex& vertex : renderer->mesh->Vertices()) {
      const Vec3 point = renderer->transform.TransformPoint(vertex.position);
      if (point.y < kFlat) continue;
      // The reverse of PositionOf: columns grow with x, but rows grow as z falls. Rounding picks
      // the cell whose middle is nearest, so a point 1.4 tiles east and 2.6 tiles south of the
      // origin is in cell {1, 3}.
      const RoadCoordinates cell{RoundToInt((point.x - origin.x) / kTileSize),
                                 RoundToInt((origin.z - point.z) / kTileSize)};
      const Vec3 offset = glm::abs(point - CityMap::PositionOf(cell));
      const float fromMiddle = std::max(offset.x, offset.z);
      const char mark = CityMap::MarkAt(cell);
      const CityTile* tile = map.TileAt(cell);
      // On a straight only the distance across the street counts, so its whole length is kept
      // free. On a corner or junction it is a square around the middle.
      const bool isOnStreet = tile && tile->shape == CityTile::Shape::Straight
                                  ? (tile->RunsNorthSouth() ? offset.x : offset.z) < kWalkersReach
                                  : tile && fromMiddle < kWalkersReach;
      // Cells marked _ may hold low things: a bush up to 1.5 passes, while one up to 2.5 near the
      // middle of the cell does not. On F and P anything above the flat limit counts.
      const bool isKeptFree = mark == 'F' || mark == 'P' || (mark == '_' && point.y > kCarHeight);
      const bool isOnHighway = CityMap::LandAt(cell) == Land::Highway;
      ASSERT_FALSE(isOnStreet || ((isKeptFree || isOnHighway) && fromMiddle < kWalkersReach)) << cell.ToString();
    }
  }
}

}  // namespace
}  // namespace Content
