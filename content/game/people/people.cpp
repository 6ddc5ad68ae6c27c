#include <set>

#include "content/city/city_map.h"
#include "content/figures/figures.h"
#include "content/game/builders.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "game/driving/roads/road.h"
#include "game/world/people/character.h"
#include "game/world/people/city_character.h"
#include "game/world/people/random_skeleton_animation.h"
#include "game/world/people/walk.h"

namespace Content {
namespace {

// For each side of a straight tile, and for each bench.
constexpr float kWalkerChance = 0.36f;
constexpr float kBystanderChance = 0.2f;
constexpr float kSitterChance = 0.6f;
/// In a line with the benches, where a walker passes in front of them and not through them.
constexpr float kBystanderOffset = kWalkOffset + 1.3f;
/// Along the street from the tile's middle, short of the lamp at its end.
constexpr float kBystanderReach = 3.5f;

/// Turns a flat figure to the camera in such a way that, unflipped, it looks in a given direction of the world.
/// Merely facing the camera would have half the walkers go backwards.
class FacingCamera final : public Component, public IUpdatableComponent {
 public:
  explicit FacingCamera(Direction ahead) : _ahead(VectorOf(ahead)) {}

  void InitComponent() override { _camera = Camera::Main(); }

  void UpdateComponent() override {
    const Vec3 toCamera = _camera->transform.Position() - transform.Position();
    transform.SetRotation(LookRotation(toCamera * Sign(Dot(Cross(kUp, toCamera), _ahead))));
  }

 private:
  Vec3 _ahead;
  Ref<Camera> _camera;
};

/// Each time the crowd comes back, as it does when a cut-scene ends, the figures grow up from their feet instead of
/// standing there all at once.
class GrowingIn final : public Component {
 public:
  static constexpr float kSeconds = 0.4f;
  /// Never quite nothing, so that the figure's light and bounds stay sound.
  static constexpr float kSmallest = 0.05f;

 private:
  void OnEnable() override {
    _grown = 0.f;
    transform.SetLocalScale(kOne * kSmallest);
  }
  void LateUpdate() override {
    if (_grown >= 1.f) return;
    _grown = std::min(1.f, _grown + Time::UnscaledDelta() / kSeconds);
    transform.SetLocalScale(kOne * std::max(kSmallest, Eased(Ease::OutBack, _grown)));
  }

  float _grown = 1.f;
};

template <class Kind>
GameObject& AddPerson(GameObject& crowd, Vec3 position, Direction ahead, const auto& animations) {
  constexpr bool kSits = std::is_same_v<Kind, SittingCityCharacter>;
  GameObject& person = crowd.CreateChild("Person", position);
  SkeletonAnimation& figure = Figures::MakeFigure(person, {.hasShadow = !kSits});
  figure.SetEnabled(false);
  person.Add<RandomSkeletonAnimation>(
      RandomSkeletonAnimation::Setup{.m_IgnoredSkins = Figures::CostumeSkins(),
                                     .m_RandomAnimations = {animations.begin(), animations.end()},
                                     .m_RandomizeStartFrame = true,
                                     .turnOffAnimatorOnAwake = true});
  person.Add<FacingCamera>(ahead);
  person.Add<GrowingIn>();
  person.Add<Kind>(figure);
  return person;
}

/// The tile at which a walker's way along that side of the street begins, as a walker finds it: the way goes on as
/// far as a street that crosses its side, a corner or the end of the road.
RoadCoordinates StartOfWay(RoadCoordinates cell, Direction side) {
  const Direction back = OppositeOf(Walk::FirstHeading(side));
  for (;;) {
    const RoadCoordinates next = cell.GetCoordinatesWithShiftAtOne(back);
    const CityTile* tile = CityMap::Get().TileAt(next);
    if (!tile || CityMap::Get().TileAt(next.GetCoordinatesWithShiftAtOne(side)) || !HasAny(tile->exits, back)) {
      return cell;
    }
    cell = next;
  }
}

/// One walker at most on each way, since walkers on one way would walk through one another; and those who stand keep
/// out of a walker's way.
void PeoplePavement(GameObject& crowd, const CityTile& tile, Ref<Road> road, Direction side, RandomStream& random,
                    std::set<std::pair<int, int>>& walkedWays) {
  const Vec3 middle = tile.Position() + kUp * kGroundHeight;
  const RoadCoordinates start = StartOfWay(tile.cell, side);
  const bool isWalked =
      random.Value() < kWalkerChance && walkedWays.insert({start.x * 64 + start.y, static_cast<int>(side)}).second;
  if (isWalked) {
    AddPerson<WalkingCityCharacter>(crowd, middle, Walk::FirstHeading(side), kWalkAnimations)
        .Add<Walk>(Walk::Setup{.movingSpeed = random.Range(0.85f, 1.2f), .startRoad = road, .positionOnRoad = side});
  }
  const auto isHere = [&](const Seat& bench) { return bench.road == tile.cell && bench.facing == OppositeOf(side); };
  if (random.Value() < kBystanderChance && std::ranges::none_of(CityMap::Get().Benches(), isHere)) {
    const Vec3 place = middle + VectorOf(side) * kBystanderOffset +
                       VectorOf(RightOf(side)) * random.Range(-kBystanderReach, kBystanderReach);
    AddPerson<StandingCityCharacter>(crowd, place, OppositeOf(side), kIdleAnimations);
  }
}

}  // namespace

void BuildPeople(GameCast& cast) {
  GameObject& people = GameObject::Create("People");
  GameObject& crowd = people.CreateChild("Crowd");
  // The same places in every game; who stands there is drawn anew.
  RandomStream random(11);
  std::set<std::pair<int, int>> walkedWays;
  for (const CityTile& tile : CityMap::Get().Tiles()) {
    if (tile.shape != CityTile::Shape::Straight || tile.isGate) continue;
    for (const Direction side : kCompass) {
      if (!HasAny(tile.sides, side)) PeoplePavement(crowd, tile, cast.city.roads[tile.cell], side, random, walkedWays);
    }
  }
  for (const Seat& bench : CityMap::Get().Benches()) {
    if (random.Value() >= kSitterChance) continue;
    AddPerson<SittingCityCharacter>(crowd, bench.position + kUp * Seat::kHeight, bench.facing, std::array{"sitIdle2"});
  }
  people.AddAs(cast.people, CharactersController::Setup{.charactesContainer = crowd.transform});
}

}  // namespace Content
