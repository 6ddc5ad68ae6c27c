/*
 * Checks the saucer, whose ray takes coins, and the monster, whose approach slows time and halts
 * the traffic. Helpers bring each piece to the moment of interest, and the tests then look at
 * coins, sound, time scale and car positions.
 */
#include "game/driving/sound/audio_controller.h"
#include "game/world/highway/car_autopilot.h"
#include "game/world/set_pieces/crossroad_monsters_controller.h"
#include "game/world/set_pieces/ufo.h"
#include "tests/playing/highway/highway_fixture.h"

namespace {

class SetPieces : public HighwayTest {
 protected:
  static bool IsRayOn() { return static_cast<bool>(Player::Find("Saucer/Ray")); }
  static bool IsRayHeard() { return Lumo::AudioController::IsSoundPlaying("alien_ray_sound", Lumo::StreamGroup::FX); }

  UFO& LaunchSaucerAndAwaitRay() {
    UFO& saucer = *FindComponent<UFO>(Include::Inactive);
    saucer.Appear();
    child.WaitUntil("the ray comes on", IsRayOn);
    return saucer;
  }

  /// Answers with the monster's z.
  float BeginSlowMotion() {
    Highway().LaunchCrossroadMonster(0);
    const float z = CrossroadMonstersController::instance->transform.Position().z;
    // Slow motion starts between 62.5 and 61.5 units before the monster. The traffic car is made
    // on the near side of that line in time, while the scale is still 1, so that there is one to
    // watch later.
    MoveCarTo(3.f, z - 62.5f);
    Traffic().GenerateCar(true);
    child.Wait(0.2f);
    EXPECT_EQ(Time::Scale(), 1.f);
    MoveCarTo(3.f, z - 61.5f);
    child.Wait(0.5f);
    EXPECT_LT(Time::Scale(), 1.f);
    return z;
  }

  bool DoesTrafficMove() {
    const Ref<Transform> car = Traffic().gameObject.GetInChildren<CarAutopilot>()->transform;
    const Vec3 before = car->Position();
    child.WaitFrames(2);
    return car->Position() != before;
  }
};

}  // namespace

TEST_F(SetPieces, WholeRayTakesThreeCoinsASecondAsTheyArrive) {
  const UFO& saucer = LaunchSaucerAndAwaitRay();
  MoveCarTo(saucer.transform.Position().x, CarPosition().z);
  child.Wait(0.6f);
  EXPECT_EQ(Coins().Coins(), 100);
  child.Wait(3.f);
  // Coins come off in threes and late: none after 0.6 seconds, and two lots, 100 - 6 = 94, after
  // 3.6.
  EXPECT_EQ(Coins().Coins(), 94);
}

TEST_F(SetPieces, SaucerThatLeavesDuringItsRayFallsSilent) {
  UFO& saucer = LaunchSaucerAndAwaitRay();
  child.Wait(0.5f);
  ASSERT_TRUE(IsRayHeard());
  saucer.Disappear();
  child.Wait(0.1f);
  EXPECT_FALSE(IsRayHeard() || IsRayOn());
  EXPECT_TRUE(child.WaitAtMost(2.f, [&] { return !saucer.gameObject.ActiveSelf(); }));
}

TEST_F(SetPieces, PassingTheMonsterInSlowMotionPutsTimeAndTrafficRight) {
  const float z = BeginSlowMotion();
  EXPECT_FALSE(DoesTrafficMove());
  Car().transform.SetPosition({3.f, 0.f, z + 1.f});
  child.WaitFrames(2);
  EXPECT_EQ(Coins().Coins(), 150);
  EXPECT_EQ(Time::Scale(), 1.f);
  EXPECT_TRUE(DoesTrafficMove());
}

TEST_F(SetPieces, SlowMotionWaitsOutAPause) {
  BeginSlowMotion();
  // Remembers the lowest scale so far and answers true on the first rise above it: for 0.6, 0.4,
  // 0.5 that is at 0.5. The pause thus falls into the stretch where slow motion is raising the
  // scale.
  child.WaitUntil("time speeds up again", [slowest = 1.f]() mutable {
    slowest = std::min(slowest, Time::Scale());
    return Time::Scale() > slowest;
  });
  Time::SetScale(0.f);
  child.Wait(2.f);
  // Slow motion must not write its own scale over the pause.
  EXPECT_EQ(Time::Scale(), 0.f);
  Time::SetScale(1.f);
  child.Wait(1.f);
  EXPECT_EQ(Time::Scale(), 1.f);
  EXPECT_TRUE(DoesTrafficMove());
}
