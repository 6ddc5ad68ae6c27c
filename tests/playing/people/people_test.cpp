/*
 * Checks the people of the city: who moves, how they come back after being hidden, and whether
 * their ways and places keep clear of each other. The first two cases let frames pass and compare
 * what is on screen with what is not. The later ones step walkers by hand through UpdateComponent
 * and recognise a turn by the flip of the figure's scaleX. From the turns they get the ends of a
 * way, which are then compared with other people or with the street grid.
 */
#include "content/city/city_map.h"
#include "content/figures/figures.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/world/people/city_character.h"
#include "game/world/people/walk.h"
#include "tests/playing/city_fixture.h"
#include "tests/playing/city_tiles.h"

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
  // Read before another frame runs, so nobody has had a chance to walk on, and the positions can
  // be compared exactly.
  EXPECT_EQ(places(), before);

  child.WaitFrames(3);
  std::size_t seen = 0;
  for (std::size_t index = 0; index < walkers.size(); ++index) {
    const bool isSeen = walkers[index]->IsObjectRendered();
    seen += isSeen;
    // Holds in both directions: a walker on screen must have moved within the three frames, and
    // one off screen must not have moved at all.
    EXPECT_EQ(walkers[index]->transform.Position() != before[index], isSeen);
    EXPECT_EQ(walkers[index]->gameObject.Get<SkeletonAnimation>()->Enabled(), isSeen);
  }
  // Without anyone in view, the half of the check about moving would be empty. The upper bound
  // makes sure that most are really left idle: with 50 walkers, the whole-number division gives
  // 12, so at most 11 may be seen.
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
  // The largest scale stands for the whole group: if it is below 0.3, so is everyone's.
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
  // Taken once and kept, so the last check follows the same people even if one of them has left
  // the screen by then.
  const auto seen = seenPeople();
  ASSERT_FALSE(seen.empty());
  EXPECT_LT(largest(seen), 0.3f);
  child.WaitFrames(8);
  EXPECT_GT(largest(seen), 0.5f);
  child.Wait(0.5f);
  for (const auto person : seen) EXPECT_EQ(person->transform.LocalScale(), kOne);
}

/// The two ends of a walker's way, found by walking it.
std::pair<Vec3, Vec3> WayOf(Walk& walk) {
  const Transform& person = walk.transform;
  const SkeletonAnimation& figure = *walk.gameObject.Get<SkeletonAnimation>();
  std::vector<Vec3> turns;
  // Steps the walk without waiting for frames and notes where the facing flips. A walker goes back
  // and forth, so two turns in a row are the opposite ends of its way; the first turn is dropped
  // and the next two are returned. The walker is left at the last of them, and one that never
  // turned would keep this loop running.
  for (float facing = figure.skeleton.scaleX; turns.size() < 3; facing = figure.skeleton.scaleX) {
    walk.UpdateComponent();
    if (figure.skeleton.scaleX != facing) turns.push_back(person.Position());
  }
  return {turns[1], turns[2]};
}

std::string Where(Vec3 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.z); }

/// How far `point` is from the way between two ends, across it and beyond its ends.
Vec2 FromWay(const std::pair<Vec3, Vec3>& way, Vec3 point) {
  // Splits the offset into a part along the way and a part across it. For a way from (0, 0, 0) to
  // (10, 0, 0), the point (12, 0, 3) gives 3 across and 2 beyond the end, while (4, 0, 3) gives 3
  // and exactly 0. The two ends must differ, or there is no direction to measure along.
  const Vec3 along = Normalized(way.second - way.first);
  const Vec3 offset = point - way.first;
  const float at = Dot(offset, along);
  const float length = Distance(way.first, way.second);
  const Vec3 across = offset - along * at;
  return {Length(Vec3(across.x, 0.f, across.z)), std::max({0.f, -at, at - length})};
}

TEST_F(CityPeople, NobodyStandsOrWalksInsideAnother) {
  // Less than a figure's width apart, one would be drawn within the other. Walkers keep to the pavement, and pass
  // in front of those who stand or sit beside it.
  constexpr float kApart = 1.f;
  constexpr float kPassing = 0.75f;
  std::vector<std::pair<Vec3, Vec3>> ways;
  std::vector<Vec3> standing;
  for (const Ref<CityCharacter> person : FindComponents<CityCharacter>()) {
    // A walker is represented by its whole way, since it may be anywhere on it; the others by the
    // one place they keep.
    if (const Ref<Walk> walk = person->gameObject.Get<Walk>()) {
      ways.push_back(WayOf(*walk));
    } else {
      standing.push_back(person->transform.Position());
    }
  }
  // Guards the loops below, which would pass without checking anything if nobody were found.
  ASSERT_GT(ways.size(), 20u);
  ASSERT_GT(standing.size(), 20u);
  for (std::size_t index = 0; index < ways.size(); ++index) {
    for (std::size_t other = index + 1; other < ways.size(); ++other) {
      const Vec2 first = FromWay(ways[index], ways[other].first);
      const Vec2 second = FromWay(ways[index], ways[other].second);
      // The product of two unit vectors is near 1 for the same direction and near -1 for the
      // opposite one, so ways within about 8 degrees of parallel count as one street.
      const bool isSameStreet = Dot(Normalized(ways[index].second - ways[index].first),
                                    Normalized(ways[other].second - ways[other].first)) > 0.99f ||
                                Dot(Normalized(ways[index].second - ways[index].first),
                                    Normalized(ways[other].second - ways[other].first)) < -0.99f;
      // Three ends are enough. If neither end of the other way lies beside this one, the two can
      // overlap only when this one lies wholly within the other, and then its first end does too.
      // The exact comparison with 0 works because FromWay clamps to it.
      const bool overlaps = first.y == 0.f || second.y == 0.f || FromWay(ways[other], ways[index].first).y == 0.f;
      EXPECT_FALSE(isSameStreet && first.x < kApart && overlaps) << "two walk one way by " << Where(ways[index].first);
    }
    for (const Vec3& place : standing) {
      const Vec2 from = FromWay(ways[index], place);
      // Both limits must be undercut: passing 0.8 to the side is allowed, and so is turning back a
      // full unit before the person.
      EXPECT_FALSE(from.x < kPassing && from.y < kApart) << "one walks through one who stands at " << Where(place);
    }
  }
  for (std::size_t index = 0; index < standing.size(); ++index) {
    for (std::size_t other = index + 1; other < standing.size(); ++other) {
      EXPECT_GE(Distance(standing[index], standing[other]), kApart) << "two stand at " << Where(standing[index]);
    }
  }
}

/// The last tile of the pavement on that side before a street that crosses it, a corner or the end of the road.
RoadCoordinates EndOfPavement(const NavigationController& grid, RoadCoordinates cell, Direction side,
                              Direction heading) {
  for (;;) {
    const Ref<Road> next = grid[cell.GetCoordinatesWithShiftAtOne(heading)];
    // An empty cell is tested first, as the other two questions need a road. A street that opens
    // on the opposite side doesn't end the pavement, so only the walker's own side is asked about.
    if (!next || next->isTurn() || next->IsDirectionAllowed(side)) return cell;
    cell = next->coordinates;
  }
}

TEST_F(CityPeople, WalkerTurnsBeforeASideStreetOnItsOwnSideOrWhereTheRoadEnds) {
  NavigationController& grid = *NavigationController::instance;
  // The gate's tiles lead west onto an empty cell.
  for (const int column : {1, 2, 3}) grid[{column, 36}]->SetDirection(Direction::W | Direction::E);
  // The southern street passes the ends of the streets from the north, and runs on through the gate.
  const RoadCoordinates south = CityTiles::Straight(Direction::E, 0, 0, {6, 36});
  for (const auto& [start, side] : {std::pair{CityTiles::Straight(Direction::E, 0), Direction::N},
                                    {CityTiles::Straight(Direction::N, 0), Direction::E},
                                    {south, Direction::S}}) {
    SCOPED_TRACE(start.ToString() + " " + std::string(NameOf(side)));
    GameObject& person = GameObject::Create("Walker");
    const SkeletonAnimation& figure = Content::Figures::MakeFigure(person);
    // The walk is set up and stepped by hand, so both turns are found without a frame of the game
    // passing.
    Walk& walk = person.Add<Walk>(Walk::Setup{60.f, grid[start], side});
    walk.InitComponent();

    std::vector<Vec3> turns;
    for (float facing = 1.f; turns.size() < 2; facing = figure.skeleton.scaleX) {
      walk.UpdateComponent();
      if (figure.skeleton.scaleX != facing) turns.push_back(person.transform.Position());
    }
    // One end each way along the street, whichever comes first.
    const Vec3 pavement = VectorOf(side) * 4.f;
    std::vector<Vec3> ends;
    for (const Direction heading : {RightOf(side), LeftOf(side)})
      ends.push_back(grid[EndOfPavement(grid, start, side, heading)]->transform.Position() + pavement);
    // Which end is reached first depends on the way the walker sets out, so the expected ends are
    // put in the order of the turns. The second turn must then match the remaining end, which
    // fails if both turns happen at the same one.
    if (Distance(turns[0], ends[0]) > Distance(turns[0], ends[1])) std::swap(ends[0], ends[1]);
    EXPECT_LE(Distance(turns[0], ends[0]), 0.5f);
    EXPECT_LE(Distance(turns[1], ends[1]), 0.5f);
  }
}

}  // namespace
