/*
 * Plays the driving lesson and the hints outside it on the city fixture. Most tests start the
 * lesson or set its state directly, then feed it steering, turns and coins and read the progress
 * bar, the tip and the helper objects. The lesson moves from step to step over time, so a test
 * waits before it expects the next one.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/driving/input/touch_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/tutorial/tutorial_controller.h"
#include "tests/playing/city_fixture.h"
#include "tests/playing/city_tiles.h"

namespace {

class Lesson : public CityTest {
 protected:
  static TutorialController& Tutorial() { return *TutorialController::instance; }
  // Gives 0 both for an empty bar and for a missing one; a test that must tell them apart looks
  // for the object itself.
  static float Bar() {
    const Ref<GameObject> bar = Player::Find("TutorialBar");
    return bar ? bar->Get<Slider>()->Value() : 0.f;
  }
  static std::string Tip() { return Player::Find("Tip")->Get<Text>()->GetText(); }
};

TEST_F(Lesson, TheBarFillsUnderAFingerAndDrainsWithoutOneWhileSteeringIsOff) {
  Tutorial().StartTutorial();
  // The finger is held fully to the side, yet the car gets no side steering. Two seconds fill the
  // bar to about 0.7 and one second without a finger takes about 0.5 off, so it runs out and
  // disappears during the next.
  Hold(1.f, 0.f, 2.f);
  EXPECT_NEAR(Bar(), 0.7f, 0.04f);
  EXPECT_EQ(TouchController::instance->SideDelta(), 0.f);
  child.Release();
  child.Wait(1.f);
  EXPECT_NEAR(Bar(), 0.2f, 0.05f);
  child.Wait(1.f);
  EXPECT_FALSE(Player::Find("TutorialBar"));
}

TEST_F(Lesson, TurnsAndCoinsAreCountedOnlyInTheirOwnSteps) {
  Tutorial().StartTutorial();
  Tutorial().SetState(TutorialState::TurningLearn);
  // A coin picked in the turning step must not count; the tip still speaks of turns.
  Coins().CheckCoinsPicking();
  Car().OnControlledTurn();
  EXPECT_EQ(Tip(), "Make turns: 1/3");
  for (int turn = 0; turn < 2; ++turn) Car().OnControlledTurn();
  child.Wait(0.5f);
  // The half second lets the lesson go on to the coins, so this fourth turn comes too late and
  // must not fill the new bar.
  Car().OnControlledTurn();
  EXPECT_EQ(Tip(), "Collect coins: 0/5");
  EXPECT_EQ(Bar(), 0.f);
  // Two coins more than needed show that the count stops at 5.
  for (int coin = 0; coin < 7; ++coin) Coins().CheckCoinsPicking();
  EXPECT_EQ(Tip(), "Collect coins: 5/5");
  child.WaitUntil(
      "the lesson is celebrated", [] { return bool(Player::Find("MissionComplete")); }, 1.f);
}

TEST_F(Lesson, TheFingerStaysInViewAtTheEndOfItsMoveWhileTheChildDoesWhatItShows) {
  const auto isFingerSeen = [] {
    const Ref<GameObject> finger = Player::Find("Stage/Finger");
    return finger && finger->Get<SkeletonAnimation>()->skeleton.color.a > 0.f;
  };
  const auto fingerAt = [] { return RectTransform::Of(*Player::Find("Stage/Finger")).AnchoredPosition(); };
  const auto knobShift = [] { return Length(Player::Find("Pad/Knob")->transform.LocalPosition()); };
  Tutorial().StartTutorial();
  Tutorial().SetState(TutorialState::AxcelerationLearn);
  child.Wait(1.f);
  EXPECT_TRUE(isFingerSeen());
  EXPECT_EQ(fingerAt(), Vec2(0.f, 200.f));
  EXPECT_GT(knobShift(), 1.f);
  int framesAway = 0;
  // The condition returns false each time, so the wait runs its full two seconds and serves as a
  // loop over frames that steers and checks.
  child.WaitAtMost(2.f, [&] {
    Steer(child, 0.f, 1.f);
    if (!isFingerSeen() || fingerAt() != Vec2(0.f, 200.f) || knobShift() < 1.f) ++framesAway;
    return false;
  });
  EXPECT_EQ(framesAway, 0) << "while the child goes on driving";
  // Pushing half as far as the finger shows is not enough, so the finger leaves its end place of
  // 200 and repeats the move.
  child.WaitUntil(
      "the finger shows the move again",
      [&] {
        Steer(child, 0.f, 0.5f);
        return fingerAt() != Vec2(0.f, 200.f);
      },
      0.5f);

  // Neither steering below what the finger shows nor the car's turn takes it away. The car starts this from rest on a
  // long straight, so that it meets no junction, and with it no next hint, before the end.
  StopCar(child);
  PlaceCar(CityTiles::Straight(Direction::N, 5), Direction::N);
  Tutorial().SetState(TutorialState::TurningLearn);
  child.Wait(1.f);
  ASSERT_TRUE(isFingerSeen()) << "a turn is shown";
  Hold(0.3f, 1.f, 0.5f);
  EXPECT_TRUE(isFingerSeen());
  Car().OnControlledTurn();
  child.WaitFrames(1);
  EXPECT_TRUE(isFingerSeen());
  child.Wait(2.f);
  EXPECT_TRUE(isFingerSeen());
}

TEST_F(Lesson, TheGhostCarStandsInTheCornerAndAlternatesWhereBothSidesAreOpen) {
  using enum Direction;
  struct Case {
    Direction moving;
    Direction exits;
    Vec2 offset;
    float yaw;
  };
  // The rows must stay in this order, because with both sides open the ghost changes sides from
  // one such row to the next: right, left, right, left, right, left as seen by the driver. The
  // offsets are x and z from the centre of the tile; a tile without a side exit leaves the ghost
  // in the middle.
  const std::vector<Case> inTurn{
      {N, W, {-2.5f, -2.5f}, -45.f},     {N, E | W, {2.5f, -2.5f}, 45.f}, {E, N | S, {-2.5f, 2.5f}, 45.f},
      {E, N | S, {-2.5f, -2.5f}, 135.f}, {S, W, {-2.5f, 2.5f}, -135.f},   {S, N | S, {0.f, 0.f}, 0.f},
      {S, E | W, {2.5f, 2.5f}, -225.f},  {W, N | S, {2.5f, 2.5f}, -45.f}, {W, N | S, {2.5f, -2.5f}, -135.f}};
  Road& tile = *Car().currentRoad;
  Transform& ghost = GameObject::Create("Ghost").transform;
  for (const auto& [moving, exits, offset, yaw] : inTurn) {
    tile.allowedDirections = exits;
    Tutorial().ShowTurnHelperCar(tile, moving, ghost);
    const Vec3 shift = ghost.Position() - tile.transform.Position();
    EXPECT_LT(Distance(Vec2(shift.x, shift.z), offset), 0.01f) << NameOf(moving) << ' ' << yaw;
    // Compares around the circle, so that 315 degrees passes for -45.
    EXPECT_NEAR(DeltaAngle(ghost.EulerAngles().y, yaw), 0.f, 0.01f) << NameOf(moving) << ' ' << yaw;
  }
}

TEST_F(Lesson, IdleHintsAreForScenesWithoutTheLesson) {
  CarController::OnShowSwipeTutorial();
  EXPECT_TRUE(Player::Find("Tutorial"));
  Tutorial().StopTutorial();
  // A disabled controller ignores the request for a hint. Enabled again, it answers even after a
  // lesson that was begun and stopped.
  Tutorial().SetEnabled(false);
  CarController::OnShowTapTutorial();
  EXPECT_FALSE(Player::Find("Tutorial"));

  Tutorial().SetEnabled(true);
  Tutorial().StartTutorial();
  Tutorial().StopTutorial();
  CarController::OnShowTapTutorial();
  EXPECT_TRUE(Player::Find("Tutorial"));
  EXPECT_EQ(child.CountLogged("ShowTapTutorial"), 0);
}

TEST_F(Lesson, ACarThatStandsInAMissionGetsAHintThatGoesWhenItDrivesOn) {
  MissionsController& missions = *MissionsController::instance;
  // The lesson's hints are its own.
  missions.mission = MissionType::Tutorial;
  // Twelve seconds of standing still bring no hint during the lesson, while the same standing in a
  // taxi mission brings exactly one.
  child.Wait(12.f);
  EXPECT_EQ(child.CountLogged("ShowTutorial"), 0);

  missions.mission = MissionType::None;
  missions.OnStartMissionConfirmed(MissionType::Taxi);
  child.WaitUntil("the car that stands is given a hint", [] { return bool(Player::Find("Tutorial")); });
  EXPECT_EQ(child.CountLogged("ShowTutorial"), 1);
  Hold(0.f, 1.f, 0.5f);
  EXPECT_FALSE(Player::Find("Tutorial"));
}

}  // namespace
