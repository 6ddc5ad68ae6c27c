#include "content/highway/monsters/monsters.h"

#include "content/game/builders.h"
#include "content/game/highway/puff.h"
#include "content/highway/layout.h"
#include "content/tuning.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "game/driving/utility/tags.h"
#include "game/world/set_pieces/crossroad_monster.h"

namespace Content {

using Highway::kLaneWidth;

namespace {

using Kind = CrossroadMonstersController::Monster;

// The stage is turned to face the player, so its +x is the player's left and its +z lies before the monster.

/// A monster lands on the left lane; its figure stands between that and the central one.
constexpr Vec3 kFigureOffset{-1.1f, 0.f, 0.f};
/// The leap is made at the horizon, with little sky above it. So the monsters move in a space that is flattened to this
/// share of its height, and their figures are stretched back into shape.
constexpr float kLeapShare = 0.45f;
constexpr Vec3 kBlockSize{2.f, 3.f, 2.f};
constexpr float kFastZoneLength = 12.f;

template <class Monster>
CrossroadMonster& AddMonster(GameObject& arena, std::string name, Kind kind, SkeletonAnimation& (*make)(GameObject&)) {
  GameObject& monster = arena.CreateChild(std::move(name));
  monster.SetActive(false);
  GameObject& figure = monster.CreateChild("Figure", kFigureOffset);
  figure.transform.SetLocalScale({1.f, 1.f / kLeapShare, 1.f});
  return monster.Add<Monster>(CrossroadMonster::Setup{kind, make(figure)});
}

GameObject& AddZone(GameObject& stage, const char* tag, Vec3 place, Vec3 size) {
  GameObject& zone = stage.CreateChild(tag, place).SetTag(tag).SetLayer(Layers::kHighwayCars);
  zone.Add<BoxCollider>(size, kUp * (size.y / 2.f));
  return zone;
}

GameObject& AddLaneBlock(GameObject& stage, float x) {
  return AddZone(stage, Tags::kMonster, {x, 0.f, 1.f}, kBlockSize);
}

}  // namespace

void BuildMonsters(GameCast& cast) {
  GameObject& stage = GameObject::Create("Monsters");
  stage.SetActive(false);
  stage.transform.SetEulerAngles(kUp * 180.f);
  // It is so short that the cars in the open lane dash on rather than stop, and leave the lane to the player.
  AddZone(stage, Tags::kMonsterFastZone, {-kLaneWidth, 0.f, 3.f}, {1.f, 0.5f, kFastZoneLength});
  GameObject& burst = stage.CreateChild("Burst", {kLaneWidth / 2.f, 2.f, 0.f});
  MakePuff(burst, 1.2f);
  GameObject& arena = stage.CreateChild("Arena");
  arena.transform.SetLocalScale({1.f, kLeapShare, 1.f});
  std::vector<Ref<CrossroadMonster>> monsters{
      AddMonster<CookieMonster>(arena, "Cookie", Kind::Cookie, Monsters::MakeCookie),
      AddMonster<GodzillaMonster>(arena, "Lizard", Kind::Godzilla, Monsters::MakeLizard),
      AddMonster<RobotMonster>(arena, "Robot", Kind::Robot, Monsters::MakeRobot)};
  if (cast.tuning.onlyMonster) monsters = {monsters.at(static_cast<std::size_t>(*cast.tuning.onlyMonster))};
  stage.AddAs(cast.monsters, CrossroadMonstersController::Setup{.playerCarTransform = cast.carObject.transform,
                                                                .destroyParticle = burst,
                                                                .cameraController = cast.cameraController,
                                                                .monstersList = std::move(monsters),
                                                                .leftCollider = AddLaneBlock(stage, kLaneWidth),
                                                                .centralCollider = AddLaneBlock(stage, 0.f),
                                                                .rightCollider = AddLaneBlock(stage, -kLaneWidth)});
}

}  // namespace Content
