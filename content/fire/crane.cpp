#include "content/fire/crane.h"

#include <map>

#include "content/city/city_map.h"
#include "content/models/kit/kit.h"
#include "game/driving/utility/tags.h"
#include "game/missions/fire/fire_car_crane.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"

namespace Content::Fire {
namespace {

using namespace Palette;

constexpr float kRungSpacing = 0.5f;
constexpr int kRungs = 6;
constexpr float kSectionLength = kRungs * kRungSpacing;
constexpr float kPivotHeight = FireCarCrane::kFirstSectionPlace.y;
constexpr float kBaseFromTail = 0.95f;
/// From the middle of the truck toward the house. The truck parks 2 from the middle of the street, whose kerb is 3.4
/// from it, and an animal steps half a unit more toward the house, so that it stands on the pavement, 4.1 from the
/// middle.
constexpr float kKerbSide = 1.6f;
/// Past the front of the truck. The camera across the street stands off toward where the cab of a truck with the house
/// on its left points, so it sees past that cab; but it looks along the whole of a truck with the house on its right,
/// which hides more of whoever stands close to its front.
constexpr float kBeyondCabNearCamera = 2.4f;
constexpr float kBeyondCabFarFromCamera = 3.2f;

struct SectionStyle {
  float width;
  float railHeight;
  Color rails;
};
/// Each fits inside the one before.
constexpr SectionStyle kFirst{1.3f, 0.26f, kYellow};
constexpr SectionStyle kSecond{1.04f, 0.2f, kWhite};
constexpr SectionStyle kThird{0.8f, 0.15f, kWhite};

/// Along +z from the origin, and so many rungs longer behind it.
Model Section(const SectionStyle& style, int rungsBehind = 0) {
  const int rungs = kRungs + rungsBehind;
  const Model rail = Box({0.13f, style.railHeight, rungs * kRungSpacing}, style.rails).Raised(-style.railHeight / 2.f);
  const Model rung = Beam(kRight * -style.width / 2.f, kRight * style.width / 2.f, 0.11f, kChrome);
  const Model tip = Box({0.16f, style.railHeight + 0.05f, 0.24f}, kFire).Raised(-style.railHeight / 2.f - 0.025f);
  const Model ladder = rail.At(kRight * style.width / 2.f).Paired() + rung.Row(rungs, kForward * kRungSpacing);
  return (ladder.At(kForward * (kSectionLength - rungs * kRungSpacing / 2.f)) +
          tip.At(style.width / 2.f, 0.f, kSectionLength - 0.1f).Paired())
      .Glowing(0.35f);
}

/// Where a rescued animal's walk ends, ahead of the place where the truck parks at the fire rather than of the truck
/// itself, which moves along to reach each window and would otherwise come to stand before those that it has saved.
class SafePlace final : public Component {
 public:
  SafePlace(const Transform& truck, Vec3 fromTruck) : _truck(truck), _fromTruck(fromTruck) {}

 private:
  void LateUpdate() override {
    const Ref<FireMissionController> rescue = FireMissionController::instance;
    const Ref<HouseWithFire> house = rescue ? rescue->CurrentHouseWithFire() : nullptr;
    if (!house) return void(transform.SetLocalPosition(_fromTruck));
    const Vec3 away = house->carPosition->Position() - _truck->Position();
    const Vec3 place = _truck->TransformPoint(_fromTruck) + away;
    transform.SetPosition({place.x, kGroundHeight, place.z});
  }

  Ref<const Transform> _truck;
  Vec3 _fromTruck;
};

/// A section slides much further than it is long, so it pays out rungs behind it as it goes.
class Telescope final : public Component {
 public:
  explicit Telescope(const SectionStyle* style) : _style(style), _renderer(gameObject.Add<MeshRenderer>(MeshWith(0))) {}

 private:
  void LateUpdate() override {
    const int rungs = std::max(FloorToInt(transform.LocalPosition().z / kRungSpacing) - kRungs + 2, 0);
    if (std::exchange(_rungsBehind, rungs) != rungs) _renderer->mesh = MeshWith(rungs);
  }

  MeshPtr MeshWith(int rungsBehind) const {
    static std::map<std::pair<const SectionStyle*, int>, MeshPtr> made;
    MeshPtr& mesh = made[{_style, rungsBehind}];
    if (!mesh) mesh = ModelMeshes(Section(*_style, rungsBehind)).solid;
    return mesh;
  }

  const SectionStyle* _style;
  Ref<MeshRenderer> _renderer;
  int _rungsBehind = 0;
};

Model Turntable() {
  // Its foot reaches into the truck, for those on which it stands high to clear the cab.
  const Model foot = Post(0.5f, 0.8f, kSteel, 10).Raised(-0.75f);
  const Model cheek = Silhouette(Outlines::Arch({0.7f, 0.72f}, 4), 0.14f, kFire).At(0.8f, 0.42f, 0.f) +
                      Disc(0.14f, kChrome, 8).Raised(kPivotHeight).OnRight(0.87f);
  return (foot + Cylinder(0.88f, 0.16f, kNavy, 14) + cheek.Paired()).Glossy();
}

Transform& AddSlidingSection(GameObject& parent, std::string name, const SectionStyle& style, Vec3 place) {
  return parent.CreateChild(std::move(name), place).SetTag(Tags::kLadder).Add<Telescope>(&style).transform;
}

}  // namespace

void AddCrane(GameObject& truck, const Cars::CarDesign& design) {
  static const ModelMeshes kTurntable = Turntable();
  static const ModelMeshes kFirstSection = Section(kFirst, 1);

  const Vec3 place{0.f, std::max(design.deck->y, design.size.y - kPivotHeight + kFirst.railHeight),
                   kBaseFromTail - design.size.z / 2.f};
  GameObject& base = AddPart(truck, "Crane", kTurntable, place);
  GameObject& first =
      AddPart(base, "FirstLadder", kFirstSection, FireCarCrane::kFirstSectionPlace).SetTag(Tags::kLadder);
  Transform& second = AddSlidingSection(first, "SecondLadder", kSecond, FireCarCrane::kSecondSectionPlace);
  Transform& third = AddSlidingSection(second.gameObject, "ThirdLadder", kThird, FireCarCrane::kThirdSectionPlace);
  Transform& top = third.gameObject.CreateChild("LadderTop", kForward * kSectionLength).transform;
  FireCarCrane& crane = base.Add<FireCarCrane>(FireCarCrane::Setup{.firstLadder = first.transform,
                                                                   .secondLadder = second,
                                                                   .thirdLadder = third,
                                                                   .ladderTop = top,
                                                                   .windowPositionOffset = kUp * -0.06f});

  // Animals stay where their walk ends while the truck moves on, so it ends on the pavement on the house's side, past
  // the cab of the parked truck: there the camera across the street sees them beside it, and the one behind it sees
  // them ahead.
  const auto savePath = [&](float houseSide, float beyondCab) {
    const auto point = [&](float across, float height, float along) -> Ref<Transform> {
      return truck.CreateChild("SavePoint", {houseSide * across, height, along}).transform;
    };
    const auto safePlace = [&](float across, float along) -> Ref<Transform> {
      const Vec3 place{across, kGroundHeight, along};
      return truck.CreateChild("SavePoint", place).Add<SafePlace>(truck.transform, place).transform;
    };
    const float deck = design.deck->y;
    const float beside = place.z + 0.9f;
    const float ahead = design.size.z / 2.f + beyondCab;
    return FireTruckComponents::SavePath{top,
                                         first.transform,
                                         point(0.5f, deck, beside),
                                         point(1.3f, deck + 0.5f, beside + 0.2f),
                                         point(kKerbSide, kGroundHeight, beside + 0.4f),
                                         safePlace(houseSide * kKerbSide, ahead)};
  };
  truck.Add<FireTruckComponents>(
      FireTruckComponents::Setup{.fireCarCrane = crane,
                                 .rightSavePathTransforms = savePath(1.f, kBeyondCabFarFromCamera),
                                 .leftSavePathTransforms = savePath(-1.f, kBeyondCabNearCamera)});
}

}  // namespace Content::Fire
