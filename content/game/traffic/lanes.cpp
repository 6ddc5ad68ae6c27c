#include "content/game/traffic/lanes.h"

#include <bit>
#include <map>

#include "content/models/kit/kit.h"
#include "engine/physics/collider.h"
#include "game/driving/utility/tags.h"
#include "game/world/traffic/graph/junction.h"
#include "game/world/traffic/graph/traffic_light.h"
#include "game/world/traffic/graph/wait_zone.h"

namespace Content {

namespace {

using namespace Wexo::Traffic;

/// One lane wide, so that a turning vehicle brushes no other.
constexpr Vec3 kMarkSize{2.f, 2.f, 0.2f};
// Each is so far before the middle of its tile.
constexpr float kSpawnBefore = 2.f;
constexpr float kStopLineBefore = kHalfTile + 0.9f;
constexpr float kLightBefore = 5.5f;
/// Behind the people on the pavement.
constexpr float kLightOffset = 4.9f;
constexpr float kLightDrawDistance = 100.f;
/// Junctions differ a little, so that the whole city does not change its lights at once.
constexpr std::array kPhaseSeconds{4.6f, 5.f, 5.4f};

bool HasLights(const CityTile& tile) { return std::popcount(static_cast<unsigned>(tile.exits)) > 2; }

const CityTile& Beside(const CityTile& tile, Direction side) {
  return *CityMap::Get().TileAt(tile.cell.GetCoordinatesWithShiftAtOne(side));
}

/// The headings with which a vehicle can come onto the tile.
std::vector<Direction> HeadingsInto(const CityTile& tile) {
  std::vector<Direction> headings;
  for (const Direction side : kCompass) {
    if (HasAll(tile.exits, side)) headings.push_back(OppositeOf(side));
  }
  return headings;
}

/// Opposite arms have green together, so nobody turns left where something can come the other way.
std::vector<Direction> HeadingsOutOf(const CityTile& tile, Direction entered) {
  std::vector<Direction> headings{entered, RightOf(entered)};
  if (!HasAll(tile.exits, entered)) headings.push_back(LeftOf(entered));
  std::erase_if(headings, [&tile](Direction heading) { return !HasAll(tile.exits, heading); });
  return headings;
}

GameObject& AddOnLane(GameObject& parent, std::string name, const CityTile& tile, Direction heading, float before,
                      float toTheRight = kTrafficLaneOffset) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.transform.SetPosition(tile.Position() - VectorOf(heading) * before + VectorOf(RightOf(heading)) * toTheRight)
      .SetEulerAngles(kUp * YawOf(heading));
  return object;
}

GameObject& MakeMark(GameObject& object, const char* tag) {
  object.SetTag(tag).SetLayer(Layers::kTrafficMarks).Add<BoxCollider>(kMarkSize, kUp).MarkAsScenery();
  return object;
}

/// The lamps are one mesh that is tinted red or green as a whole: that lights one of them and leaves the other dim.
TrafficLight& AddTrafficLight(GameObject& object) {
  using namespace Palette;
  constexpr Vec3 kHead{1.05f, 1.95f, 0.6f};
  constexpr float kPoleHeight = 2.3f;
  // A yellow board frames the head, as on a toy crossing.
  static const ModelMeshes kHousing =
      Post(0.13f, kPoleHeight, kWhite).Grounded() + BevelledBox(kHead, 0.16f, kNavy).Raised(kPoleHeight) +
      Block({kHead.x + 0.36f, kHead.y + 0.3f, 0.24f}, kYellow).Glossy(0.4f).Raised(kPoleHeight - 0.15f);
  static const ModelMeshes kLamps =
      (Disc(0.4f, {1.f, 0.08f, 0.f}, 10).Raised(0.45f) + Disc(0.4f, {0.14f, 0.85f, 0.f}, 10).Raised(-0.45f))
          .OnFront(kHead.z / 2.f)
          .Around(2);
  static const MaterialPtr kGlass = MakeMaterial({.emission = {0.2f, 0.22f, 0.28f}, .shading = Shading::Unlit});

  AddPart(object, "Housing", kHousing, kUp * kGroundHeight).Get<MeshRenderer>()->drawDistance = kLightDrawDistance;
  MeshRenderer& lamps =
      AddModel(object.CreateChild("Lamps", kUp * (kGroundHeight + kPoleHeight + kHead.y / 2)), kLamps);
  lamps.material = kGlass;
  lamps.drawDistance = kLightDrawDistance;
  return object.Add<TrafficLight>(lamps);
}

/// North and south take turns with east and west.
Junction::Signals AddSignals(GameObject& junction, const CityTile& tile) {
  const auto variety = static_cast<std::size_t>(tile.cell.x / 3 + tile.cell.y);
  Junction::Signals signals{.phases = {{}, {}}, .phaseInterval = kPhaseSeconds[variety % kPhaseSeconds.size()]};
  for (const Direction heading : HeadingsInto(tile)) {
    WaitZone& zone = MakeMark(AddOnLane(junction, "WaitZone", tile, heading, kStopLineBefore), Tags::kWaitZone)
                         .Add<WaitZone>(TrafficType::Vehicle);
    TrafficLight& light = AddTrafficLight(AddOnLane(junction, "Light", tile, heading, kLightBefore, kLightOffset));
    const std::size_t turn = (variety + IsNorthOrSouth(heading)) % 2;
    signals.phases[turn].positiveZones.emplace_back(zone);
    signals.phases[turn].positiveLights.emplace_back(light);
    signals.phases[1 - turn].negativeZones.emplace_back(zone);
    signals.phases[1 - turn].negativeLights.emplace_back(light);
  }
  return signals;
}

/// Each lane of a tile is a section, but for a junction, which is one as a whole.
class GraphBuilder {
 public:
  explicit GraphBuilder(GameObject& parent)
      : _connections(parent.CreateChild("Connections")), _sections(parent.CreateChild("Sections")) {}

  void AddJunction(const CityTile& tile) {
    NavSection::Setup setup{.speedLimit = kTrafficSpeedKph};
    for (const Direction heading : HeadingsInto(tile)) setup.connections.emplace_back(Connect(tile, heading));
    GameObject& object = _sections.CreateChild("Junction " + tile.cell.ToString(), tile.Position());
    object.Add<Junction>(std::move(setup), AddSignals(object, tile));
  }

  /// It lies on the centre line, so that a turn does not count the street that it leaves as being on its side.
  void AddLane(const CityTile& tile, Direction heading) {
    NavConnection& entry = Connect(tile, heading);
    NavSection::Setup setup{.connections = {entry}, .speedLimit = kTrafficSpeedKph};
    GameObject& object = _sections.CreateChild("Lane " + entry.gameObject.Name(), tile.Position());
    if (TakesNewVehicles(tile)) {
      setup.vehicleSpawns = {
          {AddOnLane(object, "Spawn", tile, heading, kSpawnBefore).transform, entry.outConnections.front()}};
      object.Add<Wexo::Traffic::Road>(std::move(setup));
    } else {
      object.Add<NavSection>(std::move(setup));
    }
  }

 private:
  NavConnection& Connect(const CityTile& tile, Direction heading) {
    NavConnection& entry = EntryOf(tile, heading);
    for (const Direction onward : HeadingsOutOf(tile, heading)) {
      entry.outConnections.emplace_back(EntryOf(Beside(tile, onward), onward));
    }
    return entry;
  }

  NavConnection& EntryOf(const CityTile& tile, Direction heading) {
    Ref<NavConnection>& entry = _entries[{&tile, heading}];
    if (!entry) {
      const std::string name = fmt::format("{} {}", tile.cell.ToString(), NameOf(heading));
      entry =
          MakeMark(AddOnLane(_connections, name, tile, heading, kHalfTile), Tags::kRoadConnection).Add<NavConnection>();
    }
    return *entry;
  }

  GameObject& _connections;
  GameObject& _sections;
  std::map<std::pair<const CityTile*, Direction>, Ref<NavConnection>> _entries;
};

}  // namespace

bool TakesNewVehicles(const CityTile& tile) {
  const auto isStraight = [](const CityTile* other) { return other && other->shape == CityTile::Shape::Straight; };
  const auto beside = [&tile](Direction side) {
    return CityMap::Get().TileAt(tile.cell.GetCoordinatesWithShiftAtOne(side));
  };
  return isStraight(&tile) &&
         std::ranges::all_of(HeadingsInto(tile), [&](Direction heading) { return isStraight(beside(heading)); });
}

void BuildTrafficGraph(GameObject& parent) {
  std::vector<std::pair<const CityTile*, Direction>> lanes;
  for (const CityTile& tile : CityMap::Get().Tiles()) {
    if (HasLights(tile)) continue;
    for (const Direction heading : HeadingsInto(tile)) lanes.emplace_back(&tile, heading);
  }
  // A turn fills the first roads of the list that lie on its side. In the map's order they would be nose to tail.
  RandomStream chance;
  for (std::size_t left = lanes.size(); left > 1; --left) {
    std::swap(lanes[left - 1], lanes[static_cast<std::size_t>(chance.Range(0, static_cast<int>(left)))]);
  }

  GraphBuilder builder(parent);
  for (const auto& [tile, heading] : lanes) builder.AddLane(*tile, heading);
  for (const CityTile& tile : CityMap::Get().Tiles()) {
    if (HasLights(tile)) builder.AddJunction(tile);
  }
}

}  // namespace Content
