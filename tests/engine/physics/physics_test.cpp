/*
 * Checks contacts, spatial queries and rigid bodies with boxes at known places. Box makes a named
 * collider whose probe writes its callbacks to a shared journal. NextContacts empties that
 * journal, lets a few frames pass and returns what was written, so each expectation covers only
 * what followed the latest change. Boxes made without a size measure one unit a side, and the gaps
 * and distances in the tests are worked out from that.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/frames.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

GameObject& Box(std::string name, Vec3 position, Probe::Reaction reaction = {}) {
  Probe& probe = Probe::On(std::move(name), std::move(reaction));
  // Keeps the step callbacks out of the journal, which is compared as an exact list.
  probe.notesSteps = false;
  probe.transform.SetPosition(position);
  probe.gameObject.Add<BoxCollider>();
  return probe.gameObject;
}

std::vector<std::string> NextContacts() {
  // Called for its side effect: reading the journal empties it, so what the setup wrote is
  // dropped.
  Probe::Journal();
  RunFrames(4);
  return Probe::Journal();
}

}  // namespace

TEST(Contacts, AreReportedOncePerOverlapWhenAParentMoves) {
  Transform& rig = GameObject::Create("rig").transform;
  Box("car", kZero).transform.SetParent(rig);
  Box("coin", {0, 0, 1.05f});
  EXPECT_THAT(NextContacts(), IsEmpty());
  // The centres were 1.05 apart, a gap of 0.05 between unit boxes; now they are 0.95 apart and
  // overlap. The next move of 0.95 goes on through the coin to 1.05 in all, where both still sit
  // in the same place, and must not bring a second Enter.
  rig.Translate({0, 0, 0.1f});
  EXPECT_THAT(NextContacts(), ElementsAre("car.Enter coin", "coin.Enter car"));
  rig.Translate({0, 0, 0.95f});
  EXPECT_THAT(NextContacts(), IsEmpty());
  rig.Translate({0, 0, 30});
  EXPECT_THAT(NextContacts(), ElementsAre("car.Exit coin", "coin.Exit car"));
}

TEST(Contacts, LastAllTheWayThroughAVeryLongBox) {
  // The box is 322 long around z 1666, so it reaches from 1505 to 1827. The car runs from 1510 to
  // 1809.9 and stays within 6 to either side, so its centre never leaves the box and any Exit or
  // further Enter is an error.
  GameObject::Create("road").Add<BoxCollider>(Vec3(12, 6, 322), Vec3(0, 0, 1666));
  GameObject& car = Box("car", {0, 0.9f, 1510});
  EXPECT_THAT(NextContacts(), ElementsAre("car.Enter road"));
  RandomStream random;
  for (int step = 0; step < 3000; ++step) {
    car.transform.SetPosition({random.Range(-6.f, 6.f), 0.9f, 1510.f + 0.1f * static_cast<float>(step)})
        .SetEulerAngles({0, step % 2 == 0 ? 0.f : random.Range(-20.f, 20.f), 0});
    ASSERT_THAT(NextContacts(), IsEmpty()) << step;
  }
}

TEST(Contacts, DeactivationSendsNoExitAndReactivationAFreshEnter) {
  Box("car", kZero);
  GameObject& coin = Box("coin", kZero);
  // Uses up the first pair of Enters, so that the later lists hold only what the switching causes.
  NextContacts();
  coin.SetActive(false);
  EXPECT_THAT(NextContacts(), IsEmpty());
  coin.SetActive(true);
  EXPECT_THAT(NextContacts(), ElementsAre("car.Enter coin", "coin.Enter car"));
}

TEST(Contacts, WhatIsSwitchedOffInACallbackMeetsNothingElse) {
  Box("coin", kZero, [](Probe& self, const std::string& callback) {
    if (callback.starts_with("Enter")) Destroy(self.gameObject);
  });
  // The car and the robbers each overlap the coin by 0.2 but stand 1.6 apart, so the coin is in
  // every possible pair. Once it destroys itself on meeting the car, the car still hears of that
  // contact, while the robbers hear nothing.
  Box("car", {0.8f, 0, 0});
  Box("robbers", {-0.8f, 0, 0});
  EXPECT_THAT(NextContacts(), ElementsAre("coin.Enter car", "coin.Disable", "car.Enter coin", "coin.Destroy"));
}

TEST(Contacts, HonourLayersSceneryAndTrueShapes) {
  Physics::SetLayersMeet(8, 9, false);
  Box("a", kZero).SetLayer(8);
  Box("b", kZero).SetLayer(9);
  Box("c", {5, 0, 0}).Get<Collider>()->MarkAsScenery();
  Box("d", {5, 0, 0}).Get<Collider>()->MarkAsScenery();
  Box("e", {10, 0, 0});
  // The upright bounds of this box overlap those of e, but the turned shape itself stays about 0.2
  // clear of e's corner.
  Box("turned", {11, 0, 1}).transform.SetEulerAngles({0, 45, 0});
  // The corner of e at 9.5, -0.5 is about 0.57 from this centre, just outside the radius of 0.5.
  // The ball below is 0.4 from e's face and does touch.
  GameObject::Create("off the corner").Add<SphereCollider>(0.5f, Vec3(9.1f, 0, -0.9f));
  GameObject::Create("ball").Add<SphereCollider>(0.5f, Vec3(9.1f, 0.3f, 0.3f));
  EXPECT_THAT(NextContacts(), ElementsAre("e.Enter ball"));
}

TEST(Queries, SeeThisFramesTransformsAndSkipWhatHoldsTheOrigin) {
  Box("self", kZero);
  Box("far", {0, 0, 9}).SetLayer(8);
  GameObject& near = Box("near", {7, 0, 0});
  RunFrames(2);
  // No frame runs between this move and the queries, so they must pick up the new transform by
  // themselves.
  near.transform.SetPosition({0, 0, 4});

  // The ray starts inside self, which is passed over. The face of near is at 4 - 0.5 = 3.5, so the
  // cast limited to 3 finds nothing, and the one that sees only layer 8 goes through to far at
  // 8.5.
  const std::optional<RayHit> hit = Physics::Raycast({kZero, kForward});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject.Name(), "near");
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
  EXPECT_EQ(hit->normal, -kForward);
  EXPECT_NEAR(Physics::Raycast({{0, 0, 20}, -kForward})->distance, 10.5f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({kZero, kForward}, 3.f));
  EXPECT_NEAR(Physics::Raycast({kZero, kForward}, 20.f, Physics::MaskOf(8))->distance, 8.5f, 1e-4f);
  EXPECT_THAT(Physics::OverlapBox({0, 0, 3}, {1, 1, 1}), ElementsAre(near.Get<Collider>()));
}

TEST(Rigidbody, AnExplosionThrowsOnlyFreeBodies) {
  GameObject& piece = Box("piece", {1.5f, 0, 0});
  Rigidbody& body = piece.Add<Rigidbody>();
  body.AddExplosionForce(200.f, kZero, 3.f);
  RunSeconds(1.f);
  // A body is kinematic until told otherwise, so the blast leaves it exactly where it was.
  EXPECT_EQ(piece.transform.Position().x, 1.5f);

  body.SetKinematic(false);
  body.SetUseGravity(false);
  body.AddExplosionForce(200.f, kZero, 3.f);
  RunSeconds(1.f);
  // With gravity off the piece coasts sideways at about 2 units a second, from 1.5 to 3.5.
  EXPECT_LT(Distance(piece.transform.Position(), {3.5f, 0, 0}), 0.05f);
}

TEST(Rigidbody, AHeapOfBodiesThatAllTouchFallsApart) {
  // Far more pairs touch here than Bullet keeps room for beforehand.
  constexpr int kSide = 5;
  std::vector<Rigidbody*> bodies;
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) {
      // A spacing of 0.9 makes each unit box overlap its neighbours by 0.1, diagonal ones
      // included: 72 pairs among 25 bodies.
      Rigidbody& body = Box(fmt::format("piece {} {}", x, z), {0.9f * x, 0, 0.9f * z}).Add<Rigidbody>();
      body.SetKinematic(false);
      body.SetUseGravity(false);
      bodies.push_back(&body);
    }
  }
  RunSeconds(1.f);
  for (std::size_t first = 0; first < bodies.size(); ++first) {
    for (std::size_t second = first + 1; second < bodies.size(); ++second) {
      const Vec3 apart = bodies[first]->transform.Position() - bodies[second]->transform.Position();
      // Unturned unit boxes are clear of each other once their centres are 1 apart along any one
      // axis, so the largest of the three counts, with 0.02 of slack.
      EXPECT_GT(std::max({std::abs(apart.x), std::abs(apart.y), std::abs(apart.z)}), 0.98f) << first << " " << second;
    }
  }
}
