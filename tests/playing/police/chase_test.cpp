/*
 * Drives the police chase through its rules: escape by distance, the reaction to the player's
 * turns, the gate to the highway, the capture ring and the criminals' driving on the highway. The
 * fixture opens the chase and stops the player's car, so a case begins from a standing start. Most
 * then fix the distance between the two cars, by holding the criminals there or by placing both,
 * and check what follows within a set time or a single frame.
 */
#include "game/driving/utility/tags.h"
#include "game/missions/police/criminals_capture_zone.h"
#include "game/world/highway/highway_controller.h"
#include "tests/playing/city_tiles.h"
#include "tests/playing/police/police_fixture.h"

namespace {

// The first distance is far enough to start the escape countdown, the second close enough to
// cancel it.
constexpr float kOutOfSight = 200.f;
constexpr float kNear = 10.f;

class Chase : public PoliceTest {
 protected:
  Chase() {
    BeginChase(Kind::CriminalsCatch);
    StopCar(child);
  }

  // Static and without arguments, so that it can be handed over as a condition and negated with
  // std::not_fn.
  static bool IsOnHighway() { return Car().CurrentDriveMode() == CarController::DriveMode::Highway; }
};

TEST_F(Chase, TheCriminalsEscapeOnlyIfTheyAreStillOutOfRangeWhenTheCountdownEnds) {
  HoldCriminalsAt(kOutOfSight, 29.5f);
  EXPECT_TRUE(Player::Find("Timer"));
  HoldCriminalsAt(kNear, 2.f);
  EXPECT_FALSE(Player::Find("Timer"));
  ASSERT_FALSE(IsFailedWindowOpen());

  // The countdown has to begin anew. Had the earlier 29.5 s been kept, it would run out at once;
  // instead it ends between 29.5 and 31 s of this second stretch.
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
  const RoadCoordinates junction = CityTiles::Crossing(Direction::S, 4);
  // The first case is the one that makes them turn back. Two units more across, or a turn to the
  // other side, leaves them heading north, so the limit lies between 19 and 21.
  for (const auto& [across, turnsRight, expected] :
       {Case{19.f, true, Direction::S}, {21.f, true, Direction::N}, {19.f, false, Direction::N}}) {
    PlaceCar(junction, Direction::E);
    Car().transform.Translate(-kRight * across);
    PlaceCriminals(CityTiles::Beyond(junction, Direction::S, 4), Direction::N);
    Car().OnTurnStart(Car().transform, turnsRight);
    EXPECT_EQ(Criminals().currentMoveDirection, expected) << across;
    // Checked without a frame in between: the car itself must be turned at once, not just the
    // direction it has noted.
    EXPECT_LT(Distance(Criminals().transform.Forward(), VectorOf(expected)), 0.01f);
  }
}

TEST_F(Chase, ThePlayerIsTurnedAwayFromTheHighwayUntilTheCriminalsHaveGoneFirst) {
  Missions().EnterHighway(false);
  // Far from the gate, in the south-east.
  PlaceCriminals(CityTiles::Straight(Direction::N, 0, 0, {15, 34}), Direction::N);
  PlaceCar({5, 1}, Direction::W);
  DriveOnUntil(child, "the car is turned south",
               [] {
                 // Tile {3, 1} is the last before the gate, and {3, 2} lies south of it. Being
                 // found there means that the car was led past the entrance.
                 return Car().currentRoad == RoadAt({3, 2});
               },
               {.timeoutSeconds = 5.f});
}

TEST_F(Chase, ACarThatIsThroughTheGateWhenTheChaseIsLostMakesItsVisitAndComesBack) {
  Missions().EnterHighway(false);
  // One tile beyond the barrier, so the car is already on its way through when the mission is
  // broken off.
  PlaceCar({2, 1}, Direction::W);
  Missions().BreakPoliceMission();
  CloseResult(child);
  DriveOnUntil(child, "the car is on the highway", IsOnHighway, {.timeoutSeconds = 10.f});
  DriveOnUntil(child, "the car is back", std::not_fn(IsOnHighway));
  ExpectNextOffer(child);
}

TEST_F(Chase, TheRingFillsInsideTheRadarAndDrainsFasterOutside) {
  CriminalsCaptureZone& zone = *Car().criminalsCaptureZone();
  Criminals().state = CriminalsAutopilot::State::Idle;
  zone.Activate();
  // Filling for 1.8 s gives 0.6, a third per second, so a full ring takes 3 s. Just outside, 0.6 s
  // takes away about 0.34, which is faster than it filled.
  HoldCriminalsAt(17.f, 1.8f);
  EXPECT_NEAR(zone.captureState, 0.6f, 0.01f);
  HoldCriminalsAt(17.3f, 0.6f);
  EXPECT_NEAR(zone.captureState, 0.26f, 0.02f);
  // Long enough to empty the ring. It must stop at zero: 2.9 s of filling then falls just short of
  // full, and 0.2 s more completes it. A value that had sunk below zero would need longer.
  HoldCriminalsAt(17.3f, 5.f);
  HoldCriminalsAt(17.f, 2.9f);
  EXPECT_FALSE(PlayingCutScene());
  HoldCriminalsAt(17.f, 0.2f);
  EXPECT_TRUE(PlayingCutScene());
  EXPECT_FALSE(zone.gameObject.ActiveSelf());
}

TEST_F(Chase, OnTheHighwayTheCriminalsSettleWithinReachWhateverLeadTheyKeptInTheCity) {
  // Far from the highway and its traffic, a player at an even speed.
  Car().SetEnabled(false);
  Car().movingCoef = 1.f;
  const Vec3 start = RoadAt({15, 36}).transform.Position() + kRight * 500.f;
  // Moves the disabled car by its current speed in every frame. The condition returns false
  // throughout, so the wait lasts for the whole time given.
  const auto drive = [this](float seconds) {
    child.WaitAtMost(seconds, [] {
      Car().transform.Translate(kForward * Car().CurrentMovingSpeed() * Time::Delta());
      return false;
    });
  };
  for (int chase = 0; chase < 6; ++chase) {
    // Long enough for another lead to be drawn.
    Criminals().state = CriminalsAutopilot::State::NavigationMoving;
    HoldCriminalsAt(kNear, 9.f);
    Car().transform.SetPosition({HighwayController::HighwayCenter(), 100.f, start.z});
    Criminals().transform.SetPosition(Car().transform.Position() + kForward * 20.f).SetRotation(kNoRotation);
    Criminals().InitializeHighwayDriveMode();
    drive(25.f);
    // Just above 17, the distance at which the ring still fills in the case before, so the
    // criminals end up where they can be caught.
    EXPECT_LT(Distance(Criminals().transform.Position(), Car().transform.Position()), 17.1f);
  }
}

TEST_F(Chase, OnTheHighwayTheCriminalsPullAwayFromAClosePlayerAndNeverStayBehind) {
  struct Case {
    float lead;
    float leastLead;
    float mostLead;
  };
  // An even player, far from the traffic.
  Car().SetEnabled(false);
  Car().movingCoef = 1.f;
  const Vec3 player{HighwayController::HighwayCenter(), 100.f, RoadAt({15, 36}).transform.Position().z + 500.f};
  Car().transform.SetPosition(player);
  Criminals().InitializeHighwayDriveMode();
  // The distance the player would cover in one frame at 60 frames per second. The player's car
  // stands still here, so the change in lead is the criminals' own movement. At a speed of 12 this
  // is 0.2, and a lead of 10 must grow to at least 10.3.
  const float frame = Car().CurrentMovingSpeed() / 60.f;
  constexpr float kNoLimit = 1e6f;
  // Close ahead, they must gain at one and a half times the player's speed; at 16 they may do
  // little more than match it; from 3 behind, they must be at least 5 ahead after a single frame.
  for (const auto& [lead, leastLead, mostLead] :
       {Case{10.f, 10.f + 1.5f * frame, kNoLimit}, {16.f, 16.f, 16.f + 1.1f * frame}, {-3.f, 5.f, kNoLimit}}) {
    // Set again for each case, so that speed gained in one doesn't carry over into the next.
    Criminals().movingSpeed = Car().CurrentMovingSpeed();
    Criminals().transform.SetPosition(player + kForward * lead).SetRotation(kNoRotation);
    child.WaitFrames(1);
    const float newLead = Criminals().transform.Position().z - player.z;
    EXPECT_GE(newLead, leastLead - 0.01f) << lead;
    EXPECT_LE(newLead, mostLead) << lead;
  }
}

TEST_F(Chase, ALaneChangeLooksFartherAheadOnTheLeftThanOnTheRight) {
  struct Case {
    Line from;
    float carAhead;
    Line expected;
  };
  Criminals().state = CriminalsAutopilot::State::Idle;
  Criminals().transform.SetPosition(kUp * 100.f);
  GameObject& traffic = GameObject::Create("Traffic").SetLayer(Layers::kHighwayCars);
  traffic.Add<BoxCollider>(Vec3(10.f, 4.f, 1.f));
  // With a car 7 ahead, a change to the right still happens but one to the left is refused. At 16
  // the left is free as well, and at 4 even the right is refused.
  for (const auto& [from, carAhead, expected] : {Case{Line::Central, 7.f, Line::Right},
                                                 {Line::Right, 7.f, Line::Right},
                                                 {Line::Right, 16.f, Line::Central},
                                                 {Line::Left, 16.f, Line::Central},
                                                 {Line::Central, 4.f, Line::Central}}) {
    // Placed relative to where the criminals are now, so each case gets its exact distance.
    traffic.transform.SetPosition(Criminals().transform.Position() + kForward * carAhead);
    Criminals().currentLine = from;
    Criminals().TryOutrun();
    child.Wait(0.2f);
    EXPECT_EQ(Criminals().currentLine, expected) << carAhead;
  }
}

}  // namespace
