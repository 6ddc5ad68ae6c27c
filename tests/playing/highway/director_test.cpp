/*
 * Checks that the highway's segments form one unbroken road round the car, and that whatever is
 * placed by the car's position comes out where it should: the exit, the car that strayed, raid
 * points, passengers and monsters. The tests move the car, look up the segment that spans a given
 * z, and compare positions before and after an event. Carrying the car in small steps matters,
 * since the segments follow it by triggers.
 */
#include "content/highway/layout.h"
#include "engine/physics/collider.h"
#include "game/world/highway/looper.h"
#include "game/world/set_pieces/crossroad_monsters_controller.h"
#include "tests/playing/highway/highway_fixture.h"

namespace {

using namespace Content::Highway;

class Director : public HighwayTest {
 protected:
  /// Empty where no road is laid.
  static Ref<Looper> SegmentAt(float z) {
    for (const Ref<Looper> segment : FindComponents<Looper>()) {
      if (segment->Spans(z)) return segment;
    }
    return {};
  }
  static Ref<Transform> CountryRoundCar() { return SegmentAt(CarPosition().z)->transform.Find("Countryside"); }

  static void LayExit() {
    Highway().runLeaveHighway = true;
    Highway().OnUFODisappeared();
  }

  void StrayOffRoad() {
    Car().transform.Translate(kRight * 9.f);
    child.WaitFrames(3);
  }

  // Starts the car pastMiddle units from the middle of the next segment and lays the exit there.
  // The car's z may jump, but what the player sees must not change: the same countryside object
  // stands round the car, and the other car keeps its lead to within a unit.
  void ExpectExitLaidUnnoticed(float pastMiddle, float expectedZ) {
    MoveCarTo(0.f, SegmentAt(CarPosition().z + kSegmentLength)->transform.Position().z + pastMiddle);
    Traffic().GenerateCar(true);
    const Ref<Transform> other = Traffic().transform.Find("Cars")->gameObject.GetInChildren<Collider>()->transform;
    const float lead = other->Position().z - CarPosition().z;
    const Ref<Transform> country = CountryRoundCar();
    LayExit();
    child.WaitFrames(5);
    EXPECT_NEAR(CarPosition().z, expectedZ, 0.01f);
    EXPECT_EQ(CountryRoundCar(), country);
    EXPECT_TRUE(other->gameObject.ActiveSelf());
    EXPECT_NEAR(other->Position().z - CarPosition().z, lead, 1.f);
  }
};

}  // namespace

TEST_F(Director, RoadNeverEndsAndHasNoGaps) {
  for (int step = 0; step < 45; ++step) {
    // Changing sides at each step makes the car pass the segments' triggers on both halves of the
    // road, over 45 * 30 = 1350 units.
    MoveCarTo(step % 2 == 0 ? -3.f : 5.7f, CarPosition().z + 30.f);
    for (const float reach : {-30.f, 0.f, 150.f}) ASSERT_TRUE(SegmentAt(CarPosition().z + reach)) << step;
    const Looper& here = *SegmentAt(CarPosition().z);
    // Looks one unit past the end of this segment; the one found there must begin where this one
    // ends, so both a gap and an overlap fail.
    ASSERT_NEAR(SegmentAt(here.MaxZBound() + 1.f)->MinZBound(), here.MaxZBound(), 0.002f);
  }
}

TEST_F(Director, ExitKeepsACarBeforeTheMiddleOnItsSegment) { ExpectExitLaidUnnoticed(-10.f, kExitPoint.z - 10.f); }

TEST_F(Director, ExitPutsACarPastTheMiddleOneSegmentBack) {
  ExpectExitLaidUnnoticed(10.f, kExitPoint.z + 10.f - kSegmentLength);
}

TEST_F(Director, BorderUsesTheStartPointOnlyWhileThatIsOnTheCarsRoad) {
  MoveCarTo(0.f, kStartPoint.z + 150.f);
  StrayOffRoad();
  EXPECT_LT(Distance(CarPosition(), kStartPoint), 0.5f);

  for (const bool isExitLaid : {false, true}) {
    MoveCarTo(0.f, CarPosition().z + kSegmentLength);
    if (isExitLaid) LayExit();
    child.WaitFrames(2);
    // Read after the exit is laid, because that can set the car back by a segment.
    const float z = CarPosition().z;
    StrayOffRoad();
    EXPECT_LT(Distance(CarPosition(), kForward * z), 0.5f) << isExitLaid;
  }
}

TEST_F(Director, RaidPointIsTheSecondAheadOfAtLeastThree) {
  const float front = kEntryPoint.z + kSegmentLength;
  // From row 3 the answer is row 12. From row 9 too few points are left, which logs the error and
  // gives an empty Ref.
  EXPECT_NEAR(Highway().GetClosestPoliceRaidPoint(kForward * (front + RowZ(3)))->Position().z, front + RowZ(12), 0.01f);
  child.ExpectError("There is no avaliable raid points");
  EXPECT_FALSE(Highway().GetClosestPoliceRaidPoint(kForward * (front + RowZ(9))));
}

TEST_F(Director, PlacesAreDrawnAmongThoseFarEnoughAway) {
  // The places are drawn at random, so one draw could pass by luck. A passenger may stand behind
  // the car, hence the abs; a monster must be ahead.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_GE(std::abs(Highway().PlacePassenger()->Position().z - CarPosition().z), 241.7f);
    Highway().LaunchCrossroadMonster(-1);
    EXPECT_GE(CrossroadMonstersController::instance->transform.Position().z - CarPosition().z, 128.9f);
  }
  // Ends the last launch, so that the flag below tells only of the next one.
  CrossroadMonstersController::instance->DisableMonster();
  Car().transform.SetPosition(kEntryPoint + kForward * (1.4f * kSegmentLength));
  Highway().LaunchCrossroadMonster(-1);
  EXPECT_FALSE(Highway().funElementIsActive) << "no spot is ahead";
}

TEST_F(Director, BackInTheCityTheSegmentsStayWhereTheyAre) {
  LayExit();
  DriveBackToCity(child);
  ASSERT_FALSE(IsCarOnHighway());
  // As the mission flow does after a visit; the segments report the car again.
  Highway().ResetHighwayDefaultSettings();
  std::vector<Vec3> laid;
  for (const Ref<Looper> segment : FindComponents<Looper>()) laid.push_back(segment->transform.Position());
  // Carried, since the car would not drive there in the city.
  for (float z = kStartPoint.z; z < kStartPoint.z + 2.f * kSegmentLength; z += 2.f) {
    Car().transform.SetPosition({0.f, CarController::kDrivingHeight, z});
    child.WaitFrames(2);
  }
  std::vector<Vec3> after;
  for (const Ref<Looper> segment : FindComponents<Looper>()) after.push_back(segment->transform.Position());
  EXPECT_EQ(after, laid);
}
