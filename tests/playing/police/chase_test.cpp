#include "tests/playing/police/police_fixture.h"

namespace {

constexpr float kOutOfSight = 200.f;
constexpr float kNear = 10.f;

class Chase : public PoliceTest {
 protected:
  Chase() {
    BeginChase(Kind::CriminalsCatch);
    StopCar(child);
  }
};

TEST_F(Chase, TheCriminalsEscapeOnlyIfTheyAreStillOutOfRangeWhenTheCountdownEnds) {
  HoldCriminalsAt(kOutOfSight, 29.5f);
  EXPECT_TRUE(Player::Find("Timer"));
  HoldCriminalsAt(kNear, 2.f);
  EXPECT_FALSE(Player::Find("Timer"));
  ASSERT_FALSE(IsFailedWindowOpen());

  HoldCriminalsAt(kOutOfSight, 29.5f);
  EXPECT_FALSE(IsFailedWindowOpen());
  HoldCriminalsAt(kOutOfSight, 1.5f);
  EXPECT_TRUE(IsFailedWindowOpen());
  EXPECT_FALSE(Criminals().gameObject.ActiveSelf());
}

TEST_F(Chase, TheCriminalsTurnAboutWhenThePlayerTurnsTowardThem) {
  struct Case {
    float across;
    bool turnsRight;
    Direction expected;
  };
  // The player heads east, north of criminals who head north.
  for (const auto& [across, turnsRight, expected] :
       {Case{19.f, true, Direction::S}, {21.f, true, Direction::N}, {19.f, false, Direction::N}}) {
    PlaceCar({9, 15}, Direction::E);
    Car().transform.Translate(-kRight * across);
    PlaceCriminals({9, 19}, Direction::N);
    Car().OnTurnStart(Car().transform, turnsRight);
    EXPECT_EQ(Criminals().currentMoveDirection, expected) << across;
    EXPECT_LT(Distance(Criminals().transform.Forward(), VectorOf(expected)), 0.01f);
  }
}

TEST_F(Chase, ThePlayerIsTurnedAwayFromTheHighwayUntilTheCriminalsHaveGoneFirst) {
  Missions().EnterHighway(false);
  PlaceCriminals({15, 34}, Direction::N);
  PlaceCar({5, 1}, Direction::W);
  DriveOnUntil(child, "the car is turned south",
               [] {
                 return Car().currentRoad == RoadAt({3, 2});
               },
               {.timeoutSeconds = 5.f});
}

}  // namespace
