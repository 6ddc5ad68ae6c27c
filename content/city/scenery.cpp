#include "content/city/scenery.h"

#include "content/city/clouds.h"
#include "content/city/streets.h"
#include "content/city/terrain.h"
#include "engine/render/light.h"

namespace Content {
namespace {

using Districts::Plot;

/// The scenery reaches far enough past the streets to end in the fog or below the horizon.
constexpr RoadCoordinates kNorthWest{-7, -7};
constexpr RoadCoordinates kSouthEast{22, 43};
/// A block is drawn at once, so its size trades draw calls against triangles that are out of view.
constexpr int kBlockCells = 3;
constexpr float kDetailDrawDistance = 76.f;

struct PlacedPlot {
  const Plot* plot = nullptr;
  Vec3 position;
  float yaw = 0.f;
  bool isMirrored = false;
};

struct BlockMeshes {
 ModelMeshes masses; ModelMeshes details; };

struct Scenery { std::vector<BlockMeshes> blocks;
  std::vector<PlacedPlot> moving;
};

/// Neighbours differ, and so do the two sides of a street.
const Plot& InTurn(const std::vector<Plot>& plots, RoadCoordinates cell) {
  return plots[static_cast<std::size_t>(2 * (cell.x - kNorthWest.x) + cell.y - kNorthWest.y) % plots.size()];
}

/// Null among the hills, where one plot covers several cells.
const Plot* WoodsPlot(RoadCoordinates cell) {
  static const std::vector<Plot> kHills = Districts::Hills();
  constexpr int kClearCells = 2;
  for (const Direction side : kCompass) {
    RoadCoordinates near = cell;
    for (int step = 0; step < kClearCells; ++step) {
      near = near.GetCoordinatesWithShiftAtOne(side);
      if (CityMap::LandAt(near) != Land::Woods) return &InTurn(DistrictOf(Land::Woods).backyards, cell);
    }
  }
  const bool hasHill = cell.x % 2 == 0 && (cell.y + cell.x / 2) % 2 == 0;
  return hasHill ? &kHills[static_cast<std::size_t>(Noise(cell) * 100.f) % kHills.size()] : nullptr;
}

const Plot* PlotAt(RoadCoordinates cell, bool hasStreet) {
  const Land land = CityMap::LandAt(cell);
  const Districts::District& district = DistrictOf(land);
  const char mark = CityMap::MarkAt(cell);
  if (mark == 'F' || mark == 'P') return nullptr;
  if (mark == '_') return &district.clearing;
  if (mark >= '1' && mark <= '9') return &district.landmarks.at(static_cast<std::size_t>(mark - '1'));
  if (land == Land::Woods) return WoodsPlot(cell);
  return &InTurn(hasStreet ? district.frontages : district.backyards, cell);
}

Direction FacingOf(RoadCoordinates cell) {
  const CityMap& map = CityMap::Get();
  if (const Direction straight = map.StreetSideOf(cell); straight != Direction::None) return straight;
  const auto side =
      std::ranges::find_if(kCompass, [&](Direction way) { return map.TileAt(cell.GetCoordinatesWithShiftAtOne(way)); });
  return side == kCompass.end() ? Direction::None : *side;
}

PlacedPlot Place(RoadCoordinates cell) {
  const Land land = CityMap::LandAt(cell);
  const Direction facing = FacingOf(cell);
  const Plot* plot = PlotAt(cell, facing != Direction::None);
  const float anyYaw = land == Land::Sea ? 0.f : 90.f * std::floor(Noise(cell) * 4.f);
  return {.plot = plot,
          .position = CityMap::PositionOf(cell) + kUp * LevelOf(land),
          .yaw = facing == Direction::None ? anyYaw : YawOf(facing),
          .isMirrored = plot && !plot->addMotion && Noise(cell) < 0.5f};
}

void AddCell(RoadCoordinates cell, SceneryLayers& block, std::vector<PlacedPlot>& moving) {
  if (const CityTile* tile = CityMap::Get().TileAt(cell)) {
    block.details += StreetFurniture(*tile).At(tile->Position()); block.masses += StreetSurface(*tile).At(tile->Position());
    return;
  }
  if (const PlacedPlot placed = Place(cell); placed.plot) {
    const auto place = [&placed](const Model& model) { return (placed.isMirrored ? model.Mirrored() : model).Turned(placed.yaw).At(placed.position); };
block.masses += place(placed.plot->layers.masses);
block.details += place(placed.plot->layers.details);
if (FacingOf(cell) != Direction::None) block.details += place(DistrictOf(CityMap::LandAt(cell)).groundCover);
    if (placed.plot->addMotion) moving.push_back(placed);
  }
  block.masses += Terrain(cell).At(CityMap::PositionOf(cell));
}

Scenery MakeScenery() {
  Scenery scenery;
  for (int top = kNorthWest.y; top <= kSouthEast.y; top += kBlockCells) {
    for (int left = kNorthWest.x; left <= kSouthEast.x; left += kBlockCells) {
      SceneryLayers block;
      for (int i = 0; i < kBlockCells * kBlockCells; ++i) {
        AddCell({left + i % kBlockCells, top + i / kBlockCells}, block, scenery.moving);
      }
      scenery.blocks.push_back({block.masses, block.details});
    }
  }
  return scenery;
}

Model LampPools() {
  Model pools;
  for (const CityTile& tile : CityMap::Get().Tiles()) pools += StreetLight(tile).At(tile.Position());
  return pools;
}

}  // namespace

GameObject& BuildScenery(GameObject& parent) {
  static const Scenery kScenery = MakeScenery();
  GameObject& scenery = parent.CreateChild("Scenery");
  for (const BlockMeshes& block : kScenery.blocks) {
AddPart(scenery, "Block", block.masses);
if (!block.details.solid) continue;
for (const Ref<MeshRenderer> renderer : AddPart(scenery, "Details", block.details).GetAllInChildren<MeshRenderer>()) {
 renderer->drawDistance = kDetailDrawDistance; } }
  for (const PlacedPlot& placed : kScenery.moving) {
    GameObject& landmark = scenery.CreateChild("Landmark", placed.position);
    landmark.transform.SetLocalEulerAngles({0.f, placed.yaw, 0.f});
    placed.plot->addMotion(landmark);
  }
  AddClouds(scenery);
return scenery; }

GameObject& BuildNightLights(GameObject& parent) {
  static const ModelMeshes kPools = LampPools();
  GameObject& lights = parent.CreateChild("WindowsLights");
  lights.SetActive(false);
  lights.Add<NightLights>();
  AddModel(lights, kPools);
  return lights;
}

}  // namespace Content
