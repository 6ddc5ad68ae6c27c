#include "content/city/city_map.h"
#include "content/figures/figures.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/world/people/city_character.h"
#include "game/world/people/walk.h"
#include "tests/playing/city_fixture.h"

namespace {

using CityPeople = CityTest;

TEST_F(CityPeople, OnlyThoseOnScreenMoveAndHidingThemKeepsTheirPlaces) {
  child.Wait(3.f);
  const auto walkers = FindComponents<WalkingCityCharacter>();
  const auto places = [&walkers] {
    std::vector<Vec3> all;
    for (const auto walker : walkers) all.push_back(walker->transform.Position());
    return all;
  };

  const std::vector<Vec3> before = places();
  CharactersController::instance->DisableCharacters();
  child.Wait(1.f);
  CharactersController::instance->EnableCharacters();
  EXPECT_EQ(places(), before);

  child.WaitFrames(3);
  std::size_t seen = 0;
  for (std::size_t index = 0; index < walkers.size(); ++index) {
    const bool isSeen = walkers[index]->IsObjectRendered();
    seen += isSeen;
    EXPECT_EQ(walkers[index]->transform.Position() != before[index], isSeen);
    EXPECT_EQ(walkers[index]->gameObject.Get<SkeletonAnimation>()->Enabled(), isSeen);
  }
  EXPECT_GT(seen, 0u);
  EXPECT_LT(seen, walkers.size() / 4);
}

TEST_F(CityPeople, ThoseOnScreenGrowBackFromTheirFeetWhenTheyAreShownAgain) {
  child.Wait(1.f);
  const auto seenPeople = [] {
    std::vector<Ref<CityCharacter>> seen = FindComponents<CityCharacter>();
    std::erase_if(seen, [](Ref<CityCharacter> person) { return !person->IsObjectRendered(); });
    return seen;
  };
  const auto largest = [](const std::vector<Ref<CityCharacter>>& people) {
    float scale = 0.f;
    for (const auto person : people) scale = std::max(scale, person->transform.LocalScale().y);
    return scale;
  };
  ASSERT_FALSE(seenPeople().empty());

  CharactersController::instance->DisableCharacters();
  child.Wait(1.f);
  CharactersController::instance->EnableCharacters();
  child.WaitFrames(1);
  const auto seen = seenPeople();
  ASSERT_FALSE(seen.empty());
  EXPECT_LT(largest(seen), 0.3f);
  child.WaitFrames(8);
  EXPECT_GT(largest(seen), 0.5f);
  child.Wait(0.5f);
  for (const auto person : seen) EXPECT_EQ(person->transform.LocalScale(), kOne);
}

TEST_F(CityPeople, WalkerTurnsBeforeASideStreetOnItsOwnSideOrWhereTheRoadEnds) {
  struct Case {
    RoadCoordinates start;
    Direction side;
    RoadCoordinates firstEnd;
    RoadCoordinates secondEnd;
  };
  NavigationController& grid = *NavigationController::instance;
  // The gate's tiles lead west onto an empty cell.
  for (const int column : {1, 2, 3}) grid[{column, 36}]->SetDirection(Direction::W | Direction::E);
  for (const Case& each : {Case{{6, 15}, Direction::N, {8, 15}, {4, 15}},
                           {{9, 18}, Direction::E, {9, 21}, {9, 16}},
                           {{6, 36}, Direction::S, {14, 36}, {1, 36}}}) {
    GameObject& person = GameObject::Create("Walker");
    const SkeletonAnimation& figure = Content::Figures::MakeFigure(person);
    Walk& walk = person.Add<Walk>(Walk::Setup{60.f, grid[each.start], each.side});
    walk.InitComponent();

    std::vector<Vec3> turns;
    for (float facing = 1.f; turns.size() < 2; facing = figure.skeleton.scaleX) {
      walk.UpdateComponent();
      if (figure.skeleton.scaleX != facing) turns.push_back(person.transform.Position());
    }
    const Vec3 pavement = VectorOf(each.side) * 4.f;
    EXPECT_LE(Distance(turns[0], grid[each.firstEnd]->transform.Position() + pavement), 0.5f);
    EXPECT_LE(Distance(turns[1], grid[each.secondEnd]->transform.Position() + pavement), 0.5f);
  }
}

}  // namespace
