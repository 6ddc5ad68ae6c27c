/*
 * Turns the tiles of CityMap into game objects: one road per tile under a "Roads" container, each
 * with four edge triggers, and then the scenery and night lights beside it. BuildCity reads the
 * finished, checked map, so a map that breaks a rule throws here before any object is made. The
 * City it returns holds references to what was built.
 */
#include "content/city/city.h"

#include "content/city/city_map.h"
#include "content/city/scenery.h"
#include "content/city/streets.h"
#include "content/models/kit/model_meshes.h"
#include "engine/physics/collider.h"
#include "game/driving/roads/road.h"
#include "game/driving/roads/road_trigger.h"
#include "game/driving/utility/tags.h"

namespace Content {
namespace {

// Indexed by SlotOf, so the names must stay in its order.
constexpr std::array kEdgeNames{"North", "East", "South", "West"};
// As long as the asphalt is wide, 6.8, and thin in the direction of travel.
constexpr Vec3 kEdgeSize{2.f * kKerbOffset, 2.f, 0.2f};

/// A road takes its type from its name.
std::string NameOf(const CityTile& tile) {
  // The kind follows the sides, not the exits, so a closed gate changes nothing: the junction
  // beside one has three sides and is a "Road3" though only two of them are open.
  const Direction all = ~Direction::None;
  const char* kind = tile.shape == CityTile::Shape::Straight ? "Road1"
                     : tile.shape == CityTile::Shape::Corner ? "Road4"
                     : tile.sides == all                     ? "Road2"
                                                             : "Road3";
  return fmt::format("{} {}", kind, tile.cell.ToString());
}

void BuildBarrier(GameObject& root) {
  // A road puts its barrier up a little aside and above the asphalt.
  constexpr Vec3 kBackToTheMiddle{-1.f, -0.2f, 0.f};
  // Static, so the model is made for the first barrier and shared by all later ones.
  static const ModelMeshes kBarrier = BarrierModel().At(kBackToTheMiddle);
  AddModel(root, kBarrier);
}

GameObject& BuildEdge(GameObject& tile, Ref<Road> road, Direction side) {
  GameObject& edge = tile.CreateChild(kEdgeNames[SlotOf(side)], VectorOf(side) * kHalfTile);
  edge.SetTag(Tags::kRoad).SetLayer(Layers::kRoadEdges);
  // The box is long in x, which already crosses a street that runs north; the east and west edges
  // need the quarter turn.
  edge.transform.SetLocalEulerAngles({0.f, IsNorthOrSouth(side) ? 0.f : 90.f, 0.f});
  edge.Add<BoxCollider>(kEdgeSize).MarkAsScenery();
  edge.Add<RoadTrigger>(road);
  return edge;
}

Road& BuildTile(GameObject& container, const CityTile& tile) {
  GameObject& object = container.CreateChild(NameOf(tile), tile.Position());
  // Road and edges need each other: a trigger wants its road, and the road's setup wants its
  // colliders. The reserved reference breaks the circle. The edges are built while the setup is
  // filled in, before the road exists, so BuildEdge may pass the reference on but not use the
  // road.
  const auto reserved = Ref<Road>::Reserve();
  Road& road = object.AddAs(reserved, Road::Setup{.allowedDirections = tile.exits,
                                                  .roadDistricts = tile.districts,
                                                  .barrierTemplate = {"Barrier", BuildBarrier},
                                                  .northCollider = BuildEdge(object, reserved, Direction::N),
                                                  .eastCollider = BuildEdge(object, reserved, Direction::E),
                                                  .southCollider = BuildEdge(object, reserved, Direction::S),
                                                  .westCollider = BuildEdge(object, reserved, Direction::W)});
  // What is a side but no exit leads to a gate. For sides E, S and W with exits E and S this
  // leaves W. A gate has no exits at all, so it is left out below.
  const Direction towardGate = tile.sides ^ tile.exits;
  if (!tile.isGate && towardGate != Direction::None) road.ToggleBarrier(towardGate);
  return road;
}

}  // namespace

City BuildCity(GameObject& parent) {
  const std::vector<CityTile>& tiles = CityMap::Get().Tiles();
  const auto [west, east] = std::ranges::minmax(tiles, {}, [](const CityTile& tile) { return tile.cell.x; });
  GameObject& container = parent.CreateChild("Roads");

  // Cells count from 0, hence the 1 added to the largest column and row: a last row of 36 needs
  // 37. The tiles are in reading order, so the last one lies in the southernmost row.
  City city{.roadsContainer = container.transform, .roads = {east.cell.x + 1, tiles.back().cell.y + 1}};
  for (const CityTile& tile : tiles) city.roads.Set(tile.cell, BuildTile(container, tile));
  city.mostNRoad = city.roads[tiles.front().cell];
  city.mostERoad = city.roads[east.cell];
  city.mostSRoad = city.roads[tiles.back().cell];
  city.mostWRoad = city.roads[west.cell];
  city.scenery = BuildScenery(parent);
  city.windowsLights = BuildNightLights(parent);
  return city;
}

}  // namespace Content
