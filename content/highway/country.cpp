/*
 * Builds the scenery along the highway from the text rows of kCountryText, and the wooded side of
 * the road that runs past the city. Each cell becomes terrain plus at most one plot, which PlotAt
 * chooses and Roadside::AddCell merges into two large models, masses and details. Finish turns
 * these into meshes and AddTo hangs them on a parent, so the calls must come in that order.
 * Finished stretches are kept in statics: the first call pays for the building, and later ones
 * attach the same meshes again.
 */
#include "content/highway/country.h"

#include "content/city/motion.h"
#include "content/city/props.h"
#include "content/city/terrain.h"
#include "content/highway/highway_map.h"
#include "content/highway/layout.h"
#include "content/highway/roadway.h"
#include "content/models/kit/kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace Content::Highway {

using namespace Palette;
using Districts::Plot;

namespace {

// TextAt wraps by the table's size while MakeCountry counts in segments, so a missing line would
// shift the land under each segment's fixed rows.
static_assert(kCountryText.size() == kSegments * kRowsPerSegment);

constexpr int kWrittenColumns = 4;
/// To either side: as far as the widest screen sees.
constexpr int kColumns = 5;
/// The country's rows are numbered on from well beyond the city's.
constexpr int kTopRow = 2 * std::ssize(kCountryText);
// Country models are laid out in whole city tiles and squeezed along z at the end, so that 27 rows
// fill a segment exactly.
constexpr Vec3 kRowsToStretch{1.f, 1.f, kRowLength / kTileSize};
constexpr float kDetailDrawDistance = 75.f;
constexpr float kTurbineHeight = 10.f;

// A cell takes three characters and the road's `||` fills the middle slot, so x = -1 reads from
// offset 9 and x = 1 from offset 15. The row must not be negative, since the cast would make it a
// huge number before the remainder is taken.
std::string_view TextAt(RoadCoordinates cell) {
  const int column = Clamp(cell.x, -kWrittenColumns, kWrittenColumns) + kWrittenColumns;
  return kCountryText[static_cast<std::size_t>(cell.y) % kCountryText.size()].substr(
      static_cast<std::size_t>(3 * column), 2);
}

Land CountryLandAt(RoadCoordinates cell) { return cell.x == 0 ? Land::Street : static_cast<Land>(TextAt(cell)[0]); }
Land TownLandAt(RoadCoordinates cell) { return cell.x == 0 ? Land::Street : Land::Woods; }

// Dropping the turn toward the road lets the rotors on both sides spin about the z axis. The
// blades reach 4.2 from a hub at 10, so they stay 5.8 above the ground.
void AddBlades(GameObject& plot) {
  static const ModelMeshes kBlades = [] {
    const Model blade = Extrusion({{-0.15f, 0.f}, {0.55f, 1.f}, {0.1f, 4.2f}, {-0.2f, 4.2f}}, 0.12f, kWhite);
    return (blade + Box({0.36f, 0.6f, 0.16f}, kRed).At(-0.02f, 3.65f, 0.f)).Glowing(0.4f).Around(3, kForward) +
           Sphere(0.5f, kRed, 8);
  }();
  plot.transform.SetLocalEulerAngles(kZero);
  Motion::AddSpinner(plot, kBlades, {0.f, kTurbineHeight, -1.f}, kForward, 70.f);
}

Model Turbine() {
  return Lathe({{0.6f, 0.f}, {0.28f, kTurbineHeight}}, kWhite, 7).Grounded(0.15f).Glowing(0.2f) +
         Sphere(0.75f, kWhite, 8).Raised(kTurbineHeight) + Shadow(1.6f);
}

// The pivot is 13 up and the model hangs 7 below it, so the basket floats at 6 and the crown, at
// 7.2 in the model, ends just above the pivot.
void AddBalloon(GameObject& plot) {
  static const ModelMeshes kBalloon = [] {
    Outline envelope = Outlines::Arc({0.f, 4.6f}, 2.6f, -40.f, 90.f, 6);
    envelope.insert(envelope.begin(), {0.6f, 1.5f});
    const Model balloon = WedgedLathe(envelope, {kRed, kYellow, kWhite, kTeal}, 12).Glowing(0.3f).Glossy(0.5f) +
                          Cylinder(0.6f, 0.7f, kWood, 7) +
                          Beam({0.5f, 0.7f, 0.f}, {0.6f, 1.6f, 0.f}, 0.06f, kInk).Around(4);
    return balloon.Raised(-7.f);
  }();
  Motion::AddSwinger(plot, kBalloon, kUp * 13.f, kForward, 6.f, 5.f);
}

/// Woods that run on for several stretches would repeat in rows if their plots were taken in turn.
const Plot& WoodsPlotAt(RoadCoordinates cell) {
  static const std::vector<Plot> kThickets = Districts::WildWoods();
  static const std::vector<Plot> kGlades = Districts::Glades();
  constexpr float kGladeShare = 0.2f;
  const float noise = Noise(cell);
  if (noise < kGladeShare) return kGlades[static_cast<std::size_t>(noise / kGladeShare * kGlades.size())];
  // The noise left above the glades' share is stretched over the whole list: 0.6 gives 0.4 / 0.8,
  // the middle. A noise of 1 would land one past the end, and the remainder brings it back to 0.
  return kThickets[static_cast<std::size_t>((noise - kGladeShare) / (1.f - kGladeShare) * kThickets.size()) %
                   kThickets.size()];
}

/// Null where nothing stands.
const Plot* PlotAt(RoadCoordinates cell, Land land, char mark) {
  // Roadside keeps pointers to plots that move, so the plots must outlive it and stay where they
  // are.
  static const std::vector<Plot> kHills = Districts::Hills();
  static const Plot kTurbine{Turbine(), AddBlades};
  static const Plot kBalloon{Shadow(2.5f), AddBalloon};
  const auto inTurn = [cell](const std::vector<Plot>& plots) {
    // The two offsets keep the sum positive in the west and in the town's northern rows: x = -2, y
    // = -7 gives 9 - 7 + 162 = 164.
    return &plots[static_cast<std::size_t>(3 * (cell.x + kColumns) + cell.y + kTopRow) % plots.size()];
  };
  const Districts::District& district = DistrictOf(land);
  switch (mark) {
    case '_': return nullptr;
    case 'H': return inTurn(kHills);
    case 'T': return &kTurbine;
    case 'B': return &kBalloon;
    case '1':
    case '2':
    case '3': return &district.landmarks.at(static_cast<std::size_t>(mark - '1'));
    default:
      // The few rows of woods beside the town are also seen from the city, where they must stay light.
      if (land == Land::Woods && cell.y >= kTopRow) return &WoodsPlotAt(cell);
      return inTurn(std::abs(cell.x) == 1 ? district.frontages : district.backyards);
  }
}

/// One side of a stretch, or of as many rows of the town.
class Roadside {
 public:
  // Terrain lies at y = 0, while a plot stands at the level of its land. The turn of a plot in the
  // woods uses the noise at x + 100, another sample than the one that picks the plot, so a thicket
  // is not tied to one turn. A noise of 0.6 adds floor(2.4) = 2 quarter turns.
  void AddCell(RoadCoordinates cell, float z, LandMap landAt, char mark) {
    const Land land = landAt(cell);
    const Vec3 middle{static_cast<float>(cell.x * kTileSize), 0.f, z};
    const Vec3 place = middle + kUp * LevelOf(land);
    const float facingRoad = cell.x < 0 ? 90.f : -90.f;
    // Nothing in the woods faces the road, and each cell's own turn hides that its plot was seen before.
    const float yaw = land == Land::Sea     ? 0.f
                      : land == Land::Woods ? facingRoad + 90.f * std::floor(Noise({cell.x + 100, cell.y}) * 4.f)
                                            : facingRoad;
    masses += Terrain(cell, landAt).At(middle);
    if (std::abs(cell.x) == 1) details += DistrictOf(land).groundCover.Turned(yaw).At(place);
    const Plot* plot = PlotAt(cell, land, mark);
    if (!plot) return;
    masses += plot->layers.masses.Turned(yaw).At(place);
    // Details end with column 3; farther out only the masses are built.
    if (std::abs(cell.x) < kWrittenColumns) details += plot->layers.details.Turned(yaw).At(place);
    if (plot->addMotion) _moving.push_back({plot, place, yaw});
  }

  /// Turns the models into meshes.
  void Finish(Vec3 scale) {
    // Scaling also draws the rows together, since their offsets are already in the models.
    // Emptying the models frees geometry that would otherwise stay in the statics.
    _masses = std::exchange(masses, {}).Scaled(scale);
    _details = std::exchange(details, {}).Scaled(scale);
  }

  void AddTo(GameObject& parent) const {
    AddPart(parent, "Roadside", _masses);
    if (_details.solid || _details.sheer) {
      for (const Ref<MeshRenderer> renderer : AddPart(parent, "Details", _details).GetAllInChildren<MeshRenderer>()) {
        renderer->drawDistance = kDetailDrawDistance;
      }
    }
    for (const Moving& moving : _moving) {
      GameObject& landmark = parent.CreateChild("Landmark", moving.place);
      // The turn comes before addMotion, so that a motion can replace it.
      landmark.transform.SetLocalEulerAngles(kUp * moving.yaw);
      moving.plot->addMotion(landmark);
    }
  }

  Model masses;
  Model details;

 private:
  struct Moving {
    const Plot* plot;
    Vec3 place;
    float yaw;
  };

  ModelMeshes _masses;
  ModelMeshes _details;
  std::vector<Moving> _moving;
};

// The rows of a stretch lie at -1, 0 and 1 tiles, so its origin is its middle row. For stretch 4
// that is row 13, the middle of the segment.
float ZInStretch(int row) { return static_cast<float>((row % kRowsPerStretch - 1) * kTileSize); }
Vec3 PlaceOfStretch(int stretch) { return kForward * RowZ(stretch * kRowsPerStretch + 1); }

/// `side` is 1 for the east and -1 for the west.
Model Verge(int side, const Model& eastern, bool hasLamp) {
  static const Model kLamp = Props::StreetLamp().At(kHalfTile - 0.15f, kGroundHeight, 0.f);
  const Model verge = hasLamp ? eastern + kLamp : eastern;
  return side > 0 ? verge : verge.Mirrored();
}

Roadside MakeCountry(int segment, int stretch, int side) {
  static const Model kVerge = VergeRow();
  static const Model kBridge = kVerge + BridgeArch();
  static const Model kLayBy = LayByRow();
  Roadside roadside;
  for (int row = stretch * kRowsPerStretch; row < (stretch + 1) * kRowsPerStretch; ++row) {
    // Rows count northward but the text runs southward: row 0 of segment 0 gets 162 + 81 - 1 =
    // 242, which wraps to the last line, 80.
    const int y = kTopRow + (kSegments - segment) * kRowsPerSegment - 1 - row;
    const float z = ZInStretch(row);
    for (int column = 1; column <= kColumns; ++column) {
      const RoadCoordinates cell{side * column, y};
      // The fifth column repeats the land of the fourth but not its mark, or a hill there would
      // stand twice.
      roadside.AddCell(cell, z, CountryLandAt, column > kWrittenColumns ? '.' : TextAt(cell)[1]);
    }
    const bool isOverWater = CountryLandAt({side, y}) == Land::Sea;
    const bool isLayBy = side > 0 && row == kLayByRow;
    const bool hasLamp = !isOverWater && !isLayBy && row % kRowsPerStretch == 1 + side;
    roadside.masses += Verge(side, isLayBy ? kLayBy : isOverWater ? kBridge : kVerge, hasLamp).At(0.f, 0.f, z);
    // Both sides share the road's own column, so only the east adds its edges.
    if (side > 0) roadside.masses += Edges({0, y}, CountryLandAt).At(0.f, 0.f, z);
  }
  roadside.Finish(kRowsToStretch);
  return roadside;
}

/// The rows from `southRow` northward.
Roadside MakeTownStretch(int southRow) {
  // Only the west gets cells here, as the city's tiles begin on the east.
  constexpr int kFreeColumns = 2;
  static const Model kLanes = LanesRow();
  static const Model kVerge = VergeRow();
  Roadside roadside;
  for (int row = 0; row < kRowsPerStretch; ++row) {
    const int y = southRow - row;
    const float z = ZInStretch(row);
    for (int column = 1; column <= kFreeColumns; ++column) roadside.AddCell({-column, y}, z, TownLandAt, '.');
    const bool isJunction = y == kEntryTile.y || y == kReturnTile.y;
    const Model verges = Verge(-1, kVerge, row == 0) + (isJunction ? JunctionRow() : Verge(1, kVerge, row == 2));
    roadside.masses += (kLanes + verges).At(0.f, 0.f, z);
  }
  roadside.Finish(kOne);
  return roadside;
}

}  // namespace

// All 27 stretches are built at once, each as west and east. Stretch 4 of segment 1 is entry 13,
// and an index past the end throws.
GameObject& AddCountry(GameObject& parent, int segment, int stretch) {
  static const std::vector<std::array<Roadside, 2>> kStretches = [] {
    std::vector<std::array<Roadside, 2>> stretches;
    for (int i = 0; i < kSegments * kStretchesPerSegment; ++i) {
      const auto [ofSegment, inSegment] = std::div(i, kStretchesPerSegment);
      stretches.push_back({MakeCountry(ofSegment, inSegment, -1), MakeCountry(ofSegment, inSegment, 1)});
    }
    return stretches;
  }();
  GameObject& country = parent.CreateChild("Country", PlaceOfStretch(stretch));
  for (const Roadside& side : kStretches.at(static_cast<std::size_t>(segment * kStretchesPerSegment + stretch))) {
    side.AddTo(country);
  }
  return country;
}

GameObject& AddRoad(GameObject& parent, int stretch) {
  static const ModelMeshes kRoad = LanesRow().Row(kRowsPerStretch, kForward * float{kTileSize}).Scaled(kRowsToStretch);
  return AddPart(parent, "Road", kRoad, PlaceOfStretch(stretch));
}

void AddTownRoad(GameObject& parent) {
  static const std::vector<Roadside> kStretches = [] {
    std::vector<Roadside> stretches;
    // Rows 43 to -7 are 51, exactly 17 stretches, and the last one starts at -5. A count that
    // three does not divide would run past the northern row.
    for (int row = kTownSouthRow; row > kTownNorthRow; row -= kRowsPerStretch)
      stretches.push_back(MakeTownStretch(row));
    return stretches;
  }();
  int middleRow = kTownSouthRow - 1;
  for (const Roadside& stretch : kStretches) {
    stretch.AddTo(parent.CreateChild("TownRoad", CityMap::PositionOf({0, middleRow})));
    middleRow -= kRowsPerStretch;
  }

  static const ModelMeshes kSign = TownSign().Turned(180.f);
  // Rows grow southward, so the signs stand in rows 37 and 42, ahead of the junction for a car
  // driving north.
  for (const int rowsAhead : {1, 6}) {
    AddPart(parent, "TownSign", kSign,
            CityMap::PositionOf({0, kReturnTile.y + rowsAhead}) + Vec3(7.6f, kGroundHeight, -5.f));
  }
}

}  // namespace Content::Highway
