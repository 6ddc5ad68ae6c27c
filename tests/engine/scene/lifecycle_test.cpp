/*
 * Follows objects from creation to destruction, mostly through Probe, which writes each callback
 * into a shared journal. Reading the journal also empties it, so a check sees what happened since
 * the previous read. A probe's reaction lets a test act in the middle of a callback, where
 * destroying, hiding or throwing is hardest to get right. Scenes are registered as builder
 * functions, and RunFrame moves starts, updates and pending loads forward.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Lifecycle, ASceneWakesInTheOrderGivenAndStartsBeforeAnyUpdate) {
  SceneManager::Register("Town", [] {
    // Object b exists first but gets its probe after a does, and the journal shows that the order
    // of the components counts. The hidden object is switched off before the scene wakes, so it
    // writes nothing at all.
    GameObject& second = GameObject::Create("b");
    Probe::On("a");
    second.Add<Probe>();
    Probe::On("hidden").gameObject.SetActive(false);
    EXPECT_THAT(Probe::Journal(), IsEmpty());
  });
  // Scene names are matched without regard to case.
  SceneManager::LoadNow("town");
  RunFrame();
  EXPECT_THAT(Probe::Journal(), ElementsAre("a.Awake", "a.Enable", "b.Awake", "b.Enable", "a.Start", "b.Start",
                                            "a.Update", "b.Update", "a.Late", "b.Late"));
}

TEST(Lifecycle, AComponentMayDestroyOrDeactivateItselfInAnyCallback) {
  for (const std::string moment : {"Awake", "Enable", "Start", "Update", "Late"}) {
    SCOPED_TRACE(moment);
    const Ref<Probe> destroyed = Probe::On("a", [moment](Probe& self, const std::string& callback) {
      if (callback == moment) Destroy(self.gameObject);
    });
    const Ref<Probe> hidden = Probe::On("b", [moment](Probe& self, const std::string& callback) {
      if (callback == moment) self.gameObject.SetActive(false);
    });
    // For "Awake" and "Enable" the object has already been destroyed here, inside the call that
    // added the probe.
    EXPECT_TRUE(destroyed) << "handles work until the frame ends";
    RunFrame();
    const std::vector<std::string> journal = Probe::Journal();
    EXPECT_EQ(journal.back(), "a.Destroy");
    // An object that goes in Awake was never enabled, so no Disable may follow.
    EXPECT_THAT(journal, Contains("a.Disable").Times(moment == "Awake" ? 0 : 1));
    EXPECT_THAT(journal, Contains("b.Disable").Times(moment == "Awake" ? 0 : 1));
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(hidden->IsActiveAndEnabled());
    RunFrame();
    EXPECT_THAT(Probe::Journal(), IsEmpty());
  }
}

TEST(Lifecycle, AnEmptyHandleAbandonsOnlyTheCallbackThatUsedIt) {
  LogCapture log;
  Probe::On("a", [](Probe&, const std::string& callback) {
    // The throw cuts short this one callback: b still updates, and a still gets its LateUpdate in
    // the same frame.
    if (callback == "Update") Ref<Transform>()->Position();
  });
  Probe::On("b");
  RunFrame();
  EXPECT_TRUE(log.TakeError("Probe: Use of an empty handle to Transform"));
  EXPECT_THAT(Probe::Journal(), testing::IsSupersetOf({"b.Update", "a.Late"}));
}

TEST(Lifecycle, AReloadEmptiesOldHandlesAndSparesKeptObjects) {
  static Ref<Probe> instance;
  SceneManager::Register("Town", [] {
    Probe::On("a", [](Probe& self, const std::string& callback) {
      // The new probe can take the place only if the old handle is already empty when it wakes.
      // Were the old scene destroyed later, instance would end up empty.
      if (callback == "Awake" && !instance) instance = self;
      // An object made while the old scene is torn down must go with it.
      if (callback == "Destroy") GameObject::Create("litter");
    });
  });
  const Ref<Probe> kept = Probe::On("kept");
  KeepAcrossScenes(kept->gameObject);
  SceneManager::LoadNow("Town");
  const Ref<Probe> first = instance;

  const SceneOperation load = SceneManager::LoadAsync("Town");
  // Holds the load at 0.9 with the old scene still alive, however many frames pass.
  load.AllowActivation(false);
  RunFrames(5);
  EXPECT_EQ(load.Progress(), 0.9f);
  EXPECT_TRUE(first);
  load.AllowActivation(true);
  RunFrame();

  EXPECT_TRUE(load.IsDone());
  EXPECT_FALSE(first);
  EXPECT_TRUE(instance);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(GameObject::Find("litter"));
}

TEST(Lifecycle, ALoadIsSeenNearlyDoneBeforeTheSceneWakes) {
  SceneManager::Register("Town", [] { Probe::On("a"); });
  const SceneOperation load = SceneManager::LoadAsync("Town");
  RunFrame();
  EXPECT_EQ(load.Progress(), 0.9f);
  EXPECT_THAT(Probe::Journal(), IsEmpty());
  EXPECT_FALSE(SceneManager::LoadAsync("Nowhere"));
}

TEST(Lifecycle, EachCloneRefersToItselfAndWakesInPlace) {
  struct Pointer final : Component {
    explicit Pointer(Ref<Probe> target) : probe(target) {}
    void Awake() override { placeAtWake = probe->transform.Position(); }
    Ref<Probe> probe;
    Vec3 placeAtWake;
  };
  const Template recipe{"Car", [](GameObject& root) {
                          // The pointer is added before its probe exists, so it gets a reserved
                          // handle that AddAs fills later. The recipe runs anew for each clone, so
                          // no handle is shared between clones.
                          const auto wheel = Ref<Probe>::Reserve();
                          root.Add<Pointer>(wheel);
                          root.CreateChild("Wheel", kRight).AddAs(wheel);
                        }};
  GameObject& first = Instantiate(recipe);
  GameObject& second = Instantiate(recipe, {0, 0, 5}, kNoRotation);
  EXPECT_EQ(second.Name(), "Car(Clone)");
  EXPECT_EQ(first.Get<Pointer>()->probe->transform.Parent(), &first.transform);
  // The wheel's offset (1, 0, 0) plus the clone's place (0, 0, 5): the clone is placed before its
  // components wake.
  EXPECT_EQ(second.Get<Pointer>()->placeAtWake, Vec3(1, 0, 5));
}

TEST(Lifecycle, ReparentingKeepsTheWorldPoseAndFollowsTheParentsActivity) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform.SetPosition({10, 0, 0}).SetEulerAngles({0, 90, 0}).SetLocalScale(2.f);
  Probe& child = Probe::On("a");
  child.transform.SetPosition({14, 0, 0}).SetParent(parent.transform);
  // Turned by 90 degrees, the parent looks along x. The child is 4 units ahead of it, which at a
  // scale of 2 makes 2 local units along z.
  EXPECT_TRUE(Approximately(child.transform.LocalPosition(), {0, 0, 2}));
  EXPECT_TRUE(Approximately(child.transform.Forward(), kForward));
  EXPECT_EQ(child.transform.WorldScale(), kOne);

  parent.SetActive(false);
  // Leaving the inactive parent enables the child again without a second Awake.
  child.transform.SetParent({});
  EXPECT_THAT(Probe::Journal(), ElementsAre("a.Awake", "a.Enable", "a.Disable", "a.Enable"));
}

TEST(Event, DispatchesOverASnapshotAndSkipsTheDead) {
  struct Listener final : Component {
    void Hear(int value) { heard += value; }
    int heard = 0;
  };
  GameObject& object = GameObject::Create("listeners");
  Listener& removed = object.Add<Listener>();
  Listener& doomed = object.Add<Listener>();
  Event<int> event;
  // The removed listener still hears the 1, because that dispatch had already begun, but not the
  // 10. On the second dispatch this removes a listener that is no longer there, which must do no
  // harm.
  event.Add({object, [&](int) { event.Remove({&removed, &Listener::Hear}); }});
  event.Add({&removed, &Listener::Hear});
  event.Add({&doomed, &Listener::Hear});
  event(1);
  EXPECT_EQ(doomed.heard, 1);
  Destroy(doomed);
  RunFrame();
  event(10);
  EXPECT_EQ(removed.heard, 1);
}
