/*
 * Builds the highway from a town road, an entrance, two exit triggers and three segments, each
 * with its roads, scenery, passenger zone and marked spots. Every segment adds its parts to two
 * setups as it is built, one for the highway controller and one for the keeper, so both are handed
 * over only when all three are done. In play the keeper runs late in each frame: it follows the
 * car, carries scenery between segments when the car has been moved back, and hides stretches that
 * lie in the town.
 */
#include "content/game/builders.h"
#include "content/game/driving/car_animator.h"
#include "content/highway/country.h"
#include "content/highway/layout.h"
#include "content/tuning.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/utility/tags.h"
#include "game/missions/taxi/passenger_seat_zone.h"
#include "game/world/highway/highway_triggers.h"
#include "game/world/highway/looper.h"

namespace Content {

using namespace Highway;

namespace {

constexpr float kTriggerHeight = 6.f;
constexpr float kAllLanes = 2.f * kHalfWidth;
constexpr float kBorderOffset = 9.f;
/// A taxi goes on from its stop 2.7 further left, which is then the right lane.
constexpr Vec3 kSeatZone{5.7f, 0.f, RowZ(kLayByRow)};
/// The stop takes two seconds from here.
constexpr float kSeatZoneRunUp = 20.f;
constexpr std::array kMonsterRows{13, 24};
constexpr std::array kRaidRows{2, 8, 12, 22};
/// From the middle of the return tile. The turn that begins at the first is clear of the kerb.
constexpr std::array kExitTriggerZs{-3.5f, 2.f};

/// Keeps the segments' scenery out of the town, and the same scenery round the car when the exit is laid.
class CountryKeeper final : public Component {
 public:
  struct Setup {
    Ref<Transform> car;
    std::vector<Ref<Looper>> segments;
    /// One child of each segment, in the same order.
    std::vector<Ref<Transform>> countries;
    /// Every stretch of road or country.
    std::vector<Ref<GameObject>> stretches;
  };
  explicit CountryKeeper(Setup setup) : _setup(std::move(setup)) {}

 private:
  // A drop in the car's z of more than one stretch since the last frame counts as being moved
  // back. The scenery is then passed on until the segment under the car has the country that it
  // last drove through. With countries A, B, C and the car moved from C to segment 0, the order
  // becomes B, C, A and then C, A, B, after two passes.
  void LateUpdate() override {
    const float z = _setup.car->Position().z;
    const bool wasMovedBack = std::exchange(_carZ, z) - z > kStretchLength;
    const auto segment = std::ranges::find_if(_setup.segments, [z](Ref<Looper> each) { return each->Spans(z); });
    if (segment != _setup.segments.end()) {
      // The remembered country is one of those in the list, which is only ever rotated, so the
      // loop ends after fewer passes than there are segments. On the first frame it is still
      // empty, and nothing is passed.
      const auto index = static_cast<std::size_t>(segment - _setup.segments.begin());
      while (wasMovedBack && _countryOfCar && _setup.countries[index] != _countryOfCar) PassCountriesBack();
      _countryOfCar = _setup.countries[index];
    }
    // This comes after the passing, so that scenery is judged by where it now stands. A hidden
    // stretch is shown again once its middle is out of the town.
    for (const Ref<GameObject> stretch : _setup.stretches) {
      const float middle = stretch->transform.Position().z;
      stretch->SetActive(middle < kTownSouthEdge || middle > kTownNorthEdge);
    }
  }

  // The segments stay where they are. Each takes the country of the next, and the last takes that
  // of the first; the kept local pose puts the scenery in the same place within its new segment.
  void PassCountriesBack() {
    std::ranges::rotate(_setup.countries, _setup.countries.begin() + 1);
    for (std::size_t i = 0; i < _setup.segments.size(); ++i) {
      _setup.countries[i]->SetParent(_setup.segments[i]->transform, Transform::Keep::LocalPose);
    }
  }

  Setup _setup;
  Ref<Transform> _countryOfCar;
  float _carZ = 0.f;
};

Collider& AddVolume(GameObject& object, Vec2 plan, Vec3 centre = kZero) {
  return object.SetLayer(Layers::kHighwayMarks)
      .Add<BoxCollider>(Vec3(plan.x, kTriggerHeight, plan.y), centre)
      .MarkAsScenery();
}

void AddBorders(GameObject& road) {
  for (const float x : {-kBorderOffset, kBorderOffset}) {
    GameObject& border = road.CreateChild("Border", kRight * x);
    AddVolume(border, {1.f, kStretchLength});
    border.Add<HighwayEmergencyBorder>();
  }
}

PassengerSeatZone& AddSeatZone(GameObject& segment) {
  // It spans all lanes, so that no child can miss the passenger.
  GameObject& zone = segment.CreateChild("SeatZone", kSeatZone);
  // The centre undoes the zone's 5.7 to the side, which puts the box over the middle of the road,
  // 20 before the stop.
  Collider& trigger = AddVolume(zone, {kAllLanes, 2.f}, {-kSeatZone.x, 0.f, -kSeatZoneRunUp});
  trigger.SetEnabled(false);
  return zone.Add<PassengerSeatZone>(trigger);
}

Looper& BuildSegment(GameObject& highway, int index, HighwayController::Setup& director, CountryKeeper::Setup& keeper) {
  GameObject& segment = highway.CreateChild("Segment" + std::to_string(index));
  GameObject& country = segment.CreateChild("Countryside");
  std::vector<Ref<MeshRenderer>> roads;
  for (int stretch = 0; stretch < kStretchesPerSegment; ++stretch) {
    GameObject& road = AddRoad(segment, stretch);
    AddBorders(road);
    roads.push_back(road.Get<MeshRenderer>());
    keeper.stretches.insert(keeper.stretches.end(), {road, AddCountry(country, index, stretch)});
  }

  director.passengerSeatZones.emplace_back(AddSeatZone(segment));
  GameObject& places = segment.CreateChild("Places");
  // The spots of all segments share one list: six in the end, with segment 1's two at indices 2
  // and 3.
  for (const int row : kMonsterRows) {
    director.crossroadMonsterPositions.emplace_back(places.CreateChild("MonsterSpot", kForward * RowZ(row)).transform);
  }
  for (const int row : kRaidRows) {
    director.policeRaidPoints.emplace_back(places.CreateChild("RaidPoint", kForward * RowZ(row)).transform);
  }

  AddVolume(segment, {kTileSize, kSegmentLength});
  Looper& looper = segment.Add<Looper>(Looper::Setup{roads.front(), roads.back()});
  keeper.segments.emplace_back(looper);
  keeper.countries.emplace_back(country.transform);
  return looper;
}

GameObject& BuildExitTrigger(GameObject& highway, float z) {
  GameObject& trigger = highway.CreateChild("ExitTrigger", CityMap::PositionOf({0, kReturnTile.y}) + kForward * z);
  // At a depth of 4 each, the two triggers cover -5.5 to -1.5 and 0 to 4 from the tile's middle,
  // so they don't overlap.
  AddVolume(trigger, {kAllLanes, 4.f});
  trigger.Add<HighwayExitTrigger>();
  return trigger;
}

}  // namespace

void BuildHighway(GameCast& cast) {
  GameObject& highway = GameObject::Create("Highway");
  AddTownRoad(highway);
  highway.CreateChild("Entrance", CityMap::PositionOf(kEntryTile)).Add<HighwayEnterance>();

  HighwayController::Setup director{
      .ufoAppearChance = cast.tuning.saucerAppears,
      .monsterAppearChance = cast.tuning.monsterAppears,
      .highwayExitTrigger0 = BuildExitTrigger(highway, kExitTriggerZs[0]),
      .highwayExitTrigger1 = BuildExitTrigger(highway, kExitTriggerZs[1]),
      .highwayEnterPositionTransform = highway.CreateChild("EnterPosition", kEntryPoint).transform,
      .highwayExitPositionTransform = highway.CreateChild("ExitPosition", kExitPoint).transform,
      .highwayPlayerStartPositionTransform = highway.CreateChild("PlayerStart", kStartPoint).transform,
      .playerCarTransform = cast.carObject.transform,
      .cityCarAnimatorController = CityCarAnimator(),
      .highwayCarAnimatorController = HighwayCarAnimator(),
      .carEnterHighwayAnimation = CityCarAnimator()->FindClip("enterHighway"),
      .cameraController = cast.cameraController,
      .ufoReference = cast.saucer,
      .crossroadMonster = cast.monsters};
  CountryKeeper::Setup keeper{.car = cast.carObject.transform};
  director.firstHighwayLooper = BuildSegment(highway, 0, director, keeper);
  director.secondHighwayLooper = BuildSegment(highway, 1, director, keeper);
  director.thirdHighwayLooper = BuildSegment(highway, 2, director, keeper);
  director.thirdHighwayObject = director.thirdHighwayLooper->gameObject;
  // The setup is moved away here, so whatever fills or reads it must come before.
  highway.AddAs(cast.highway, std::move(director));
  highway.Add<CountryKeeper>(std::move(keeper));
}

}  // namespace Content
