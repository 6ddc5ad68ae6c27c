/*
 * Turns the city map into merged meshes, block by block, and hangs them under game objects. The
 * grid is walked once: a cell with a street contributes its surface, furniture and lamp light, any
 * other cell its terrain and, if it has one, its plot. Plots with motion are also noted, to become
 * objects of their own. Both public builders read the same scenery, made by whichever runs first.
 */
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
// Inclusive. The span is 30 by 51 cells, or 10 by 17 whole blocks. AddCell runs for all nine cells
// of a block, so a span that is no multiple of kBlockCells would spill past this corner.
constexpr RoadCoordinates kSouthEast{22, 43};
/// A block is drawn at once, so its size trades draw calls against triangles that are out of view.
constexpr int kBlockCells = 3;
constexpr float kDetailDrawDistance = 73.f;

// Points into plots that are kept in function statics, so it owns nothing and stays valid.
struct PlacedPlot {
  const Plot* plot = nullptr;
  Vec3 position;
  float yaw = 0.f;
  bool isMirrored = false;
};

struct BlockMeshes {
  ModelMeshes masses;
  ModelMeshes details;
  ModelMeshes lampLight;
};

struct Scenery {
  std::vector<BlockMeshes> blocks;
  std::vector<PlacedPlot> moving;
};

/// Merges models into meshes, one block after another in the same memory.
class Merger {
 public:
  void operator+=(const Model& model) {
    model.AppendTo(_solid, Finish::Solid);
    model.AppendTo(_sheer, Finish::Sheer);
  }

  ModelMeshes TakeMeshes() {
    ModelMeshes meshes;
    meshes.solid = Take(_solid);
    meshes.sheer = Take(_sheer);
    return meshes;
  }

 private:
  // Null when no triangle was added, which AddNearbyOnly relies on to skip empty blocks. Vertices
  // and indices are cleared together, so nothing of this block gets into the next.
  static MeshPtr Take(Surface& surface) {
    MeshPtr mesh = surface.indices.empty() ? nullptr : Mesh::Create(surface);
    surface.vertices.clear();
    surface.indices.clear();
    return mesh;
  }

  Surface _solid;
  Surface _sheer;
};

struct BlockMergers {
  Merger masses;
  Merger details;
  Merger lampLight;
};

/// Neighbours differ, and so do the two sides of a street.
const Plot& InTurn(const std::vector<Plot>& plots, RoadCoordinates cell) {
  // Needs a list that is not empty and a cell no further north or west than kNorthWest. With three
  // plots the corner cell takes plot 0, its eastern neighbour 2 and its southern neighbour 1.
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
  // Hills stand in every other column, on every second cell, shifted by one from column to column:
  // (0, 0), (0, 2), (2, 1), (2, 3).
  const bool hasHill = cell.x % 2 == 0 && (cell.y + cell.x / 2) % 2 == 0;
  return hasHill ? &kHills[static_cast<std::size_t>(Noise(cell) * 100.f) % kHills.size()] : nullptr;
}

const Plot* PlotAt(RoadCoordinates cell, bool hasStreet) {
  static const Plot kPlazaFloor = Districts::PlazaFloor();
  const Land land = CityMap::LandAt(cell);
  const Districts::District& district = DistrictOf(land);
  const char mark = CityMap::MarkAt(cell);
  // Marks win over the kind of land. '1' is the first landmark, and at() throws for a digit the
  // district has no landmark for.
  if (mark == 'F') return nullptr;
  if (mark == 'P') return &kPlazaFloor;
  if (mark == '_') return &InTurn(district.clearings, cell);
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

// A plot with motion is never mirrored, because BuildScenery gives its object only the position
// and yaw, and the two would come apart.
PlacedPlot Place(RoadCoordinates cell) {
  const Land land = CityMap::LandAt(cell);
  const Direction facing = FacingOf(cell);
  const Plot* plot = PlotAt(cell, facing != Direction::None);
  // Quarter turns: a noise of 0.6 gives floor(2.4) = 2, hence 180 degrees.
  const float anyYaw = land == Land::Sea ? 0.f : 90.f * std::floor(Noise(cell) * 4.f);
  return {.plot = plot,
          .position = CityMap::PositionOf(cell) + kUp * LevelOf(land),
          .yaw = facing == Direction::None ? anyYaw : YawOf(facing),
          .isMirrored = plot && !plot->addMotion && Noise(cell) < 0.5f};
}

void AddCell(RoadCoordinates cell, BlockMergers& block, std::vector<PlacedPlot>& moving) {
  if (const CityTile* tile = CityMap::Get().TileAt(cell)) {
    block.details += StreetFurniture(*tile).At(tile->Position());
    block.lampLight += StreetLight(*tile).At(tile->Position());
    block.masses += (StreetSurface(*tile) + Edges(cell)).At(tile->Position());
    return;
  }
  if (const PlacedPlot placed = Place(cell); placed.plot) {
    // Mirrored and turned about its own centre before it is moved; the other order would swing it
    // round the map's origin.
    const auto place = [&placed](const Model& model) {
      return (placed.isMirrored ? model.Mirrored() : model).Turned(placed.yaw).At(placed.position);
    };
    block.masses += place(placed.plot->layers.masses);
    block.details += place(placed.plot->layers.details);
    // Ground cover goes only on cells that face a street, and is placed just like the plot so that
    // the two stay matched.
    if (FacingOf(cell) != Direction::None && CityMap::MarkAt(cell) != 'P')
      block.details += place(DistrictOf(CityMap::LandAt(cell)).groundCover);
    if (placed.plot->addMotion) moving.push_back(placed);
  }
  block.masses += Terrain(cell).At(CityMap::PositionOf(cell));
}

Scenery MakeScenery() {
  Scenery scenery;
  BlockMergers block;
  for (int top = kNorthWest.y; top <= kSouthEast.y; top += kBlockCells) {
    for (int left = kNorthWest.x; left <= kSouthEast.x; left += kBlockCells) {
      for (int i = 0; i < kBlockCells * kBlockCells; ++i) {
        AddCell({left + i % kBlockCells, top + i / kBlockCells}, block, scenery.moving);
      }
      scenery.blocks.push_back({block.masses.TakeMeshes(), block.details.TakeMeshes(), block.lampLight.TakeMeshes()});
    }
  }
  return scenery;
}

const Scenery& SharedScenery() {
  static const Scenery kScenery = MakeScenery();
  return kScenery;
}

// Null meshes leave no object behind. The draw distance is set on each renderer, whereas the
// masses get none from here.
void AddNearbyOnly(GameObject& parent, std::string name, const ModelMeshes& meshes) {
  if (!meshes.solid && !meshes.sheer) return;
  for (const Ref<MeshRenderer> renderer : AddPart(parent, std::move(name), meshes).GetAllInChildren<MeshRenderer>()) {
    renderer->drawDistance = kDetailDrawDistance;
  }
}

}  // namespace

GameObject& BuildScenery(GameObject& parent) {
  GameObject& scenery = parent.CreateChild("Scenery");
  for (const BlockMeshes& block : SharedScenery().blocks) {
    AddPart(scenery, "Block", block.masses);
    AddNearbyOnly(scenery, "Details", block.details);
  }
  for (const PlacedPlot& placed : SharedScenery().moving) {
    GameObject& landmark = scenery.CreateChild("Landmark", placed.position);
    landmark.transform.SetLocalEulerAngles({0.f, placed.yaw, 0.f});
    placed.plot->addMotion(landmark);
  }
  AddClouds(scenery);
  return scenery;
}

GameObject& BuildNightLights(GameObject& parent) {
  GameObject& lights = parent.CreateChild("WindowsLights");
  // Off from the start, so the lamp light below shows only once the caller activates it.
  lights.SetActive(false);
  lights.Add<NightLights>();
  for (const BlockMeshes& block : SharedScenery().blocks) AddNearbyOnly(lights, "LampLight", block.lampLight);
  return lights;
}

}  // namespace Content
