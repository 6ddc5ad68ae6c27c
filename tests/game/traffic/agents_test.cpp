/*
 * Tests of the agents that move through the streets: vehicles, trains, pedestrians, the junctions
 * that hold them and the follower that steers them. Most use a fixture with four sections in a row
 * and one vehicle already under way, and place zones or boxes in its path. Vehicles register with
 * the section they are on, stop for what is ahead or for closed zones, and can be switched off and
 * launched again, so several tests check that nothing carries over from one use to the next.
 * Expected places and times follow from a speed of 5 units a second and frames of a sixtieth of a
 * second.
 */
#include <gmock/gmock.h>

#include "game/driving/scenery/visible_handler.h"
#include "game/driving/utility/tags.h"
#include "game/world/traffic/graph/junction.h"
#include "game/world/traffic/graph/traffic_light.h"
#include "game/world/traffic/graph/traffic_system.h"
#include "game/world/traffic/lane_follower.h"
#include "game/world/traffic/locomotive_controller.h"
#include "game/world/traffic/train.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Wexo;
using namespace Wexo::Traffic;
using testing::ElementsAre;
using testing::IsEmpty;

// Everything made here is called Thing, which is the name that turns up in warnings and
// notifications.
GameObject& At(Vec3 position) {
  GameObject& object = GameObject::Create("Thing");
  object.transform.SetPosition(position);
  return object;
}

/// A thin wall across the way north.
GameObject& Mark(const char* tag, float z, int layer = Physics::kIgnoreRaycastLayer) {
  // By default a mark is something to drive through, such as a section's entry or a zone. Tests
  // that want it to block the way pass kDefault as its layer.
  GameObject& mark = At(kForward * z).SetTag(tag).SetLayer(layer);
  mark.Add<BoxCollider>(Vec3(2.f, 2.f, 0.02f));
  return mark;
}

/// One unit long; at most 5 units a second.
Vehicle::Setup Equip(GameObject& object) {
  // The collider and the follower are put on the object here, before the agent that the returned
  // setup is for. The front is half a unit ahead of the centre, at the face of the unit box, so
  // stopping distances are measured from there.
  object.Add<BoxCollider>();
  object.Add<LaneFollower>();
  return {.agent = {object.Add<VisibleHandler>(), TrafficType::Vehicle, 250},
          .carMesh = object.CreateChild("Body").Add<MeshRenderer>(nullptr, MakeMaterial({})),
          .tempMat = MakeMaterial({}),
          .front = object.CreateChild("Front", kForward * 0.5f).transform};
}

/// A way north with a section every ten units, which ends at z = 30.
class TrafficAgents : public testing::Test {
 protected:
  TrafficAgents() {
    // Speeds are given in fiftieths of a unit a second: 300 means 6, which is more than the
    // vehicle's own 250, or 5, while 100 slows it to 2.
    for (const int speedLimit : {300, 100, 300, 300}) {
      // The number of sections so far gives the place, hence 0, 10, 20 and 30.
      GameObject& object = Mark(Tags::kRoadConnection, 10.f * static_cast<float>(roads.size()));
      NavConnection& entry = object.Add<NavConnection>();
      // Each entry leads to the next one. The last gets no way out, and that is where the way
      // ends.
      if (!entries.empty()) entries.back()->outConnections = {entry};
      entries.emplace_back(entry);
      roads.emplace_back(object.Add<Road>(Road::Setup{{{object.transform, entry}}, {entry}, speedLimit}));
    }
    Launch(vehicle);
  }

  // Also puts a vehicle back into use after Deactivate. It starts at z = 4 in the first section,
  // bound for the second entry at z = 10.
  void Launch(Vehicle& traveller) {
    traveller.transform.SetPosition(kForward * 4.f);
    traveller.gameObject.SetActive(true);
    traveller.Initialize(*roads[0], *entries[1]);
  }

  float Z() const { return object.transform.Position().z; }

  LogCapture log;
  std::vector<Ref<NavConnection>> entries;
  std::vector<Ref<Road>> roads;
  // The order of these three counts: the parts are added to the object, and the vehicle is built
  // from the parts.
  GameObject& object = At(kZero);
  Vehicle::Setup parts = Equip(object);
  Vehicle& vehicle = object.Add<Vehicle>(parts);
};

TEST_F(TrafficAgents, AVehicleTakesEachSectionsLimitAndStopsWhereTheWayEnds) {
  EXPECT_FLOAT_EQ(vehicle.speed, 5.f);
  // A section offers no place for a new vehicle while one is registered on it.
  EXPECT_FALSE(roads[0]->TryGetVehicleSpawn());
  ASSERT_TRUE(RunUntil([&] { return Z() > 15.f; }));
  EXPECT_FLOAT_EQ(Length(object.Get<LaneFollower>()->Velocity()), 2.f);
  EXPECT_TRUE(roads[0]->TryGetVehicleSpawn());
  EXPECT_FALSE(roads[1]->TryGetVehicleSpawn());
  // It needs about 2.5 s to reach 20 at the slow pace and 2 s more to reach 30, so it has long
  // been standing at the end.
  RunSeconds(10.f);
  EXPECT_FLOAT_EQ(Z(), 30.f);
  EXPECT_THAT(log.warnings, IsEmpty());

  // False takes the vehicle off the section. It left this one long ago, so the call is answered
  // with a warning and nothing else.
  roads[0]->RegisterVehicle(vehicle, false);
  EXPECT_THAT(log.warnings, ElementsAre("Traffic: Attempted to remove non-existing vehicle from Road: Thing"));
}

TEST_F(TrafficAgents, OnlyAClosedZoneOfItsOwnKindHoldsAVehicleAndOnlyForThisUse) {
  // A closed zone for pedestrians stands first in the way and must not stop the vehicle.
  Mark(Tags::kWaitZone, 6.f).Add<WaitZone>(TrafficType::Pedestrian);
  WaitZone& zone = Mark(Tags::kWaitZone, 8.f).Add<WaitZone>(TrafficType::Vehicle);
  RunSeconds(5.f);
  // The front touches the zone at 8 when the centre is near 7.5; a frame of travel, about 0.08,
  // may come on top.
  EXPECT_NEAR(Z(), 7.55f, 0.1f);

  // Switched off while held, it must set out again from 4. Had the hold stayed with it, it would
  // not get back to the zone.
  vehicle.Deactivate();
  Launch(vehicle);
  RunSeconds(5.f);
  EXPECT_NEAR(Z(), 7.55f, 0.1f);

  // Opening the zone is enough to release a vehicle that already waits in it.
  zone.canPass = true;
  RunSeconds(1.f);
  EXPECT_GT(Z(), 9.f);
}

TEST_F(TrafficAgents, OnlyTheNearestThingAheadBlocksAndOnlyIfItIsTagged) {
  struct Case {
    std::vector<std::pair<const char*, float>> ahead;
    bool blocks;
  };
  for (const auto& [ahead, blocks] :
       {Case{{{Tags::kUnit, 0.2f}}, true}, Case{{{Tags::kGib, 0.2f}}, true}, Case{{{Tags::kUnit, 0.3f}}, false},
        Case{{{"", 0.1f}, {Tags::kUnit, 0.2f}}, false}}) {
    std::vector<Ref<GameObject>> things;
    // Placed from where the vehicle is now, since it may have moved between cases.
    for (const auto& [tag, gap] : ahead) things.emplace_back(Mark(tag, Z() + 0.5f + gap, Layers::kDefault));
    RunFrames(1);
    EXPECT_EQ(vehicle.CheckStop(), blocks) << ahead.back().first << ahead.back().second;
    // Switched off so that the next case meets only its own things.
    for (const Ref<GameObject> thing : things) thing->SetActive(false);
  }
}

TEST_F(TrafficAgents, AVehicleWhoseFrontIsAlreadyInsideABoxItKeepsOutOfStopsThere) {
  // The fixture's vehicle starts from the same spot and would be in the way.
  vehicle.Deactivate();
  GameObject& wary = At(kZero);
  Vehicle::Setup setup = Equip(wary);
  setup.keepOutLayers = Physics::MaskOf(Layers::kTrafficSensors);
  Launch(wary.Add<Vehicle>(setup));
  struct Case {
    const char* tag;
    int layer;
    bool stops;
  };
  // Elsewhere the look ahead passes over what holds its start, as it always has.
  for (const auto& [tag, layer, stops] :
       {Case{Tags::kUnit, Layers::kTrafficSensors, true}, Case{Tags::kGib, Layers::kTrafficSensors, true},
        Case{"", Layers::kTrafficSensors, false}, Case{Tags::kUnit, Layers::kDefault, false}}) {
    SCOPED_TRACE(fmt::format("{} on layer {}", tag, layer));
    const float front = wary.transform.Position().z + 0.5f;
    // The box is 2 units long with its centre half a unit ahead, so it reaches from 0.5 behind the
    // front to 1.5 beyond it.
    GameObject& box = At(kForward * (front + 0.5f)).SetTag(tag).SetLayer(layer);
    box.Add<BoxCollider>(Vec3(2.f));
    RunSeconds(0.5f);
    // A vehicle that is not stopped covers about 2.5 units in this half second, so less than 0.1
    // means that it stood.
    EXPECT_EQ(wary.transform.Position().z + 0.5f - front < 0.1f, stops);
    box.SetActive(false);
    RunFrames(2);
  }
}

TEST_F(TrafficAgents, AVehicleUnseenForTwoSecondsSwitchesOffAndFreesItsSection) {
  int deactivations = 0;
  vehicle.OnDeactivated.Add([&](Agent&) { ++deactivations; });
  VisibleHandler& relay = *parts.agent.curVisibleHandler;
  // Two glances make 3.8 s in all, but the vehicle stays on because being seen starts the two
  // seconds anew. The 0.2 s after the loop bring the last wait to 2.1 s.
  for (int glance = 0; glance < 2; ++glance) {
    relay.SetBecameVisible();
    relay.SetBecameInvisible();
    RunSeconds(1.9f);
    EXPECT_TRUE(object.ActiveSelf());
  }
  RunSeconds(0.2f);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_EQ(deactivations, 1);
  for (const Ref<Road> road : roads) EXPECT_TRUE(road->TryGetVehicleSpawn());
}

TEST_F(TrafficAgents, ACrashedVehicleHopsOnceAndStandsWhereItLands) {
  // While it hops the vehicle wears a faded material, so the one it had is kept here to check that
  // the very same one comes back.
  const MaterialPtr paint = parts.carMesh->material;
  vehicle.HitVehicle({});
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(object.transform.Position().y, 3.f);
  EXPECT_FLOAT_EQ(object.transform.LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(parts.carMesh->material->color.a, 0.2f);

  // A second hit in mid-hop is ignored. Were the hop begun again, the vehicle would not be down at
  // the end of this wait.
  vehicle.HitVehicle({});
  RunSeconds(2.6f);
  EXPECT_EQ(object.transform.Position(), kForward * 4.f);
  EXPECT_EQ(object.transform.LocalScale(), kOne);
  EXPECT_EQ(parts.carMesh->material, paint);
  // It has landed where it was hit, with its looks restored, but does not drive on.
  EXPECT_TRUE(vehicle.CheckStop());
}

TEST_F(TrafficAgents, ACrashedVehicleThatWouldComeDownInABoxItKeepsOutOfGoesAtTheTopOfItsHop) {
  vehicle.Deactivate();
  GameObject& wary = At(kZero);
  Vehicle::Setup setup = Equip(wary);
  setup.keepOutLayers = Physics::MaskOf(Layers::kTrafficSensors);
  Vehicle& crashed = wary.Add<Vehicle>(setup);
  std::vector<std::string> gone;
  crashed.OnDeactivated.Add([&gone](Agent& agent) { gone.push_back(agent.gameObject.Name()); });
  Launch(crashed);
  crashed.HitVehicle({});
  RunSeconds(1.f);
  // What drives in under it while it is up there.
  At(wary.transform.Position() - kUp * 3.f).SetTag(Tags::kUnit).SetLayer(Layers::kTrafficSensors).Add<BoxCollider>();
  // The two checks fall at 1.9 s and 2.1 s after the hit, on either side of the moment when the
  // way down would begin. A blocked landing switches the vehicle off there instead.
  RunSeconds(0.9f);
  EXPECT_TRUE(wary.ActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(wary.ActiveSelf());
  EXPECT_THAT(gone, ElementsAre("Thing"));
}

TEST_F(TrafficAgents, ACrashLeavesNoTraceOnTheNextUse) {
  const MaterialPtr paint = parts.carMesh->material;
  vehicle.HitVehicle({});
  RunSeconds(0.5f);
  // Switched off in the middle of a hop, which must not go on once the vehicle is launched again.
  vehicle.Deactivate();
  Launch(vehicle);
  // This crash happens at z = 4 like the first, and a repeat on the same spot switches the vehicle
  // off at once instead of making it hop.
  vehicle.HitVehicle({});
  EXPECT_FALSE(object.ActiveSelf()) << "a second crash on the same spot";
  RunSeconds(0.5f);

  Launch(vehicle);
  RunSeconds(1.f);
  // Free of both crashes it drives about 5 units in this second, on the ground, in full size and
  // in its own paint.
  EXPECT_FALSE(vehicle.IsCrashed());
  EXPECT_GT(Z(), 6.f);
  EXPECT_EQ(object.transform.Position().y, 0.f);
  EXPECT_EQ(object.transform.LocalScale(), kOne);
  EXPECT_EQ(parts.carMesh->material, paint);
}

TEST_F(TrafficAgents, ATrainHoldsASectionAndWorksAJunctionFromItsFrontToItsLastCarriage) {
  vehicle.Deactivate();
  // The carriages come from this template and are trains themselves, made with 0 where the engine
  // below leaves the argument out.
  At(kZero).Add<TrafficSystem>(Template{"Carriage", [](GameObject& root) { root.Add<Train>(Equip(root), 0); }});
  WaitZone& street = At(kZero).Add<WaitZone>(TrafficType::Vehicle);
  using enum JunctionTrigger::TriggerType;
  // The first phase opens the street and the second shuts it. The train calls for the change by
  // touching the trigger at 8, and gives the street back at 14.
  const Junction::Signals crossing{.type = Junction::PhaseType::OnDemand,
                                   .phases = {{.positiveZones = {street}}, {.negativeZones = {street}}},
                                   .triggers = {Mark(Tags::kTrainJunction, 8.f).Add<JunctionTrigger>(Enter),
                                                Mark(Tags::kTrainJunction, 14.f).Add<JunctionTrigger>(Exit)}};
  At(kZero).Add<Junction>(Junction::Setup{}, crossing);
  GameObject& engine = At(kZero);
  Train& train = engine.Add<Train>(Equip(engine));
  Launch(train);
  // A launch, a switch-off and another launch must still leave one engine with two carriages, not
  // four; hence the three trains counted below.
  train.Deactivate();
  Launch(train);
  const auto runTo = [&](float z) { return RunUntil([&] { return engine.transform.Position().z > z; }); };

  ASSERT_TRUE(runTo(7.f));
  EXPECT_EQ(engine.GetAllInChildren<Train>().size(), 3u);
  EXPECT_TRUE(street.canPass);
  // The engine is past the entry at 10 and its carriages are not, so the train is listed on both
  // sections, under the engine alone.
  ASSERT_TRUE(runTo(10.2f));
  EXPECT_THAT(roads[0]->CurrentVehicles(), ElementsAre(Ref<Vehicle>(train)));
  EXPECT_THAT(roads[1]->CurrentVehicles(), ElementsAre(Ref<Vehicle>(train)));
  ASSERT_TRUE(runTo(14.2f));
  EXPECT_THAT(roads[0]->CurrentVehicles(), IsEmpty());
  // The front has met the exit trigger by now, but the last carriage has not passed it, so the
  // street stays shut.
  EXPECT_FALSE(street.canPass);
  ASSERT_TRUE(runTo(20.f));
  EXPECT_TRUE(street.canPass);

  train.Deactivate();
  for (const Ref<Road> road : roads) EXPECT_THAT(road->CurrentVehicles(), IsEmpty());
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST(Pedestrian, WalksOnFromItsFirstTargetAndIsNotHeldAtTheFarEndOfACrossing) {
  TrafficSystem& registry = At(kZero).Add<TrafficSystem>();
  // No section with a place to walk to exists yet, so the answer is empty.
  EXPECT_FALSE(registry.GetPedestrianDestination());
  // A section without any walking points can offer none, which leaves the point at z = 10 as the
  // only destination.
  At(kZero).Add<Road>(Road::Setup{});
  At(kZero).Add<Road>(Road::Setup{}, std::vector<Ref<Transform>>{At(kForward * 10.f).transform});
  WaitZone& nearEnd = Mark(Tags::kWaitZone, 3.f).Add<WaitZone>(TrafficType::Pedestrian);
  nearEnd.opposite = Mark(Tags::kWaitZone, 6.f).Add<WaitZone>(TrafficType::Pedestrian);
  GameObject& walker = At(kZero);
  const Ref<VisibleHandler> relay = Equip(walker).agent.curVisibleHandler;
  // The first target is the walker's own place, so it arrives at once and has to ask the registry
  // for the next.
  walker.Add<Agent>(Agent::Setup{.curVisibleHandler = relay, .destination = At(kZero).transform});
  walker.Get<LaneFollower>()->speed = 2.f;

  RunSeconds(5.f);
  // Five seconds at 2 units a second would have brought it to 10, but the closed near end holds it
  // half a unit short of 3.
  EXPECT_NEAR(walker.transform.Position().z, 2.5f, 0.1f);
  nearEnd.canPass = true;
  RunSeconds(5.f);
  // The far end at 6 was never opened. The walker gets past it because it came from the opposite
  // zone.
  EXPECT_FLOAT_EQ(walker.transform.Position().z, 10.f);
}

TEST(Junction, OpensEachPhaseForHalfItsTimeAndChangesTheLightsOnlyWithThePhase) {
  std::vector<Ref<WaitZone>> zones;
  std::vector<Ref<TrafficLight>> lights;
  for (int arm = 0; arm < 2; ++arm) {
    GameObject& object = At(kZero);
    zones.emplace_back(object.Add<WaitZone>(TrafficType::Vehicle));
    lights.emplace_back(object.Add<TrafficLight>(object.Add<MeshRenderer>()));
  }
  // Each phase lists the zones it opens, the zones it shuts, the lights that turn green and those
  // that turn red.
  const Junction::Signals signals{.phases = {{{zones[0]}, {zones[1]}, {lights[0]}, {lights[1]}},
                                             {{zones[1]}, {zones[0]}, {lights[1]}, {lights[0]}}}};
  At(kZero).Add<Junction>(Junction::Setup{}, signals);
  const auto describe = [&](std::size_t arm) {
    return fmt::format("{} {}", lights[arm]->Renderer->material->color.g == 1.f ? "green" : "red",
                       zones[arm]->canPass ? "open" : "shut");
  };

  // A small offset keeps the samples away from the moments of change. They fall at 0.2, 2.7, 5.2,
  // 7.7 and 10.2 s, so a phase takes 5 s: open for the first half, then shut for the second while
  // the lights stay as they are.
  RunSeconds(0.2f);
  for (const char* expected : {"green open, red shut", "green shut, red shut", "red shut, green open",
                               "red shut, green shut", "green open, red shut"}) {
    EXPECT_EQ(describe(0) + ", " + describe(1), expected);
    RunSeconds(2.5f);
  }
}

TEST(LaneFollower, RoundsACornerOnAQuarterCircleAtAnEvenPace) {
  constexpr Vec3 kCentre{4.f, 0.f, 3.f};
  GameObject& object = At(kZero);
  LaneFollower& follower = object.Add<LaneFollower>(1000.f);
  follower.speed = 6.f;
  // Three targets are given in advance and are visited in turn. From (0, 0, 3) heading north to
  // (4, 0, 7) heading east, the fitting curve is a quarter circle of radius 4 around the centre
  // above.
  follower.SetDestination(kForward * 3.f, kForward);
  follower.SetDestination({4.f, 0.f, 7.f}, kRight);
  follower.SetDestination({20.f, 0.f, 7.f}, kRight);
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 before = object.transform.Position();
    RunFrames(1);
    const Vec3 now = object.transform.Position();
    // 6 units a second make 0.1 a frame, in the curve as on the straight.
    ASSERT_NEAR(Distance(before, now), 0.1f, 0.003f);
    // On this circle the heading turns by about 1.4 degrees a frame, so the object may lag behind
    // its path by hardly more than one frame.
    ASSERT_LT(Angle(now - before, object.transform.Forward()), 1.5f);
    // Only this quarter of the plane holds the curve; before and after it the path is straight.
    if (now.z > kCentre.z && now.x < kCentre.x) {
      ASSERT_NEAR(Distance(now, kCentre), 4.f, 0.01f);
    }
  }
  // Of the 12 units travelled, 3 lead up to the curve and about 6.3 go round it, so the whole
  // curve has been checked.
  EXPECT_GT(object.transform.Position().x, kCentre.x);
}

TEST(Locomotive, TurnsItsWheelsAndCranksItsRods) {
  GameObject& object = At(kZero);
  for (const char* name :
       {"wheelL1", "wheelL2", "wheelR1", "wheelR2", "lodL1", "lodL2", "lodL3", "lodR1", "lodR2", "lodR3"}) {
    object.CreateChild(name, kOne);
  }
  object.Add<locomotiveController>().speed = 60.f;
  RunSeconds(1.f);
  const auto part = [&](const char* name) { return object.transform.Find(name); };
  // The left wheels turn the other way: 60 degrees backwards reads as 300.
  EXPECT_NEAR(part("wheelL2")->LocalEulerAngles().z, 300.f, 0.1f);
  EXPECT_NEAR(part("wheelR1")->LocalEulerAngles().z, 60.f, 0.1f);
  // Each part began at (1, 1, 1). The second rod has moved along and up, while the third has only
  // moved along and kept its height.
  EXPECT_LT(Distance(part("lodR2")->LocalPosition(), {1.15f, 1.04f, 1.f}), 0.01f);
  EXPECT_LT(Distance(part("lodL3")->LocalPosition(), {1.15f, 1.f, 1.f}), 0.01f);
}

}  // namespace
