#include "content/fire/crane.h"

#include <map>

#include "content/models/kit/kit.h"
#include "game/driving/utility/tags.h"
#include "game/missions/fire/fire_car_crane.h"

namespace Content::Fire {
namespace {

using namespace Palette;

constexpr float kRungSpacing = 0.5f;
constexpr int kRungs = 6;
constexpr float kSectionLength = kRungs * kRungSpacing;
constexpr float kPivotHeight = FireCarCrane::kFirstSectionPlace.y;
constexpr float kBaseFromTail = 0.95f;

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

  // Animals stay where their walk ends while the truck moves on, so it ends on the ground, on the side that is in view.
  const auto savePath = [&](float awayFromHouse) {
    const auto point = [&](float across, float height, float along) -> Ref<Transform> {
      return truck.CreateChild("SavePoint", {awayFromHouse * across, height, along}).transform;
    };
    const float deck = design.deck->y;
    return FireTruckComponents::SavePath{top,
                                         first.transform,
                                         point(0.7f, deck, place.z + 0.9f),
                                         point(1.5f, deck + 0.5f, -0.1f),
                                         point(2.1f, deck * 0.7f, 0.f),
                                         point(2.5f, 0.f, 0.f)};
  };
  truck.Add<FireTruckComponents>(FireTruckComponents::Setup{
      .fireCarCrane = crane, .rightSavePathTransforms = savePath(-1.f), .leftSavePathTransforms = savePath(1.f)});
}

}  // namespace Content::Fire
