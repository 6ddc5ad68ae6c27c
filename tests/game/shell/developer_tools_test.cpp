/*
 * Exercises the tools meant for developers inside the test framework: a frame time display, a
 * restart button, keys that send an object and the camera along paths, and a component that
 * rearranges the object tree. Each tool is added to objects built on the spot and then driven
 * through its public calls, a button press or injected keys. The scene changer's steps run in
 * sequence on one tree, so each result depends on the steps before it.
 */
#include "game/shell/developer/developer_tools.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/frame_meter.h"
#include "engine/ui/button.h"
#include "game/driving/paths/bezier_path.h"
#include "game/shell/developer/obsolete_audio.h"
#include "game/shell/developer/scene_changer.h"
#include "platform/device.h"
#include "tests/framework/framework_fixture.h"

namespace {

using DeveloperTools = FrameworkTest;

// Checked when compiling: the name type must stay constructible from a string.
static_assert(std::constructible_from<LumoObsolete::AudioPlayName, std::string>);

// Lists direct children only, in their order, with a space after each name.
std::string NamesIn(const GameObject& parent) {
  std::string names;
  for (const Transform* child : parent.transform.Children()) names += child->gameObject.Name() + " ";
  return names;
}

Zel_BezierPath& StraightPath(Vec3 from, Vec3 to) {
  GameObject& path = GameObject::Create("Path");
  const auto point = [&path](Vec3 place) {
    // The points are children of the path's own object, and the path refers to them in the order
    // given.
    return Ref(path.CreateChild("Point").Add<Zel_Point>().Init(place, kNoRotation));
  };
  return path.Add<Zel_BezierPath>(Zel_BezierPath::Setup{.points = {point(from), point(to)}});
}

TEST_F(DeveloperTools, TheFrameTimeDisplaySettlesOnTheRealFrameTime) {
  const FPSDisplay& display = GameObject::Create("Display").Add<FPSDisplay>();
  EXPECT_EQ(display.Reading(), "0.0 ms (0 fps)");
  FrameMeter::Record(0.02f);
  RunFrames(1);
  // Each frame moves the reading a tenth of the way: from 0 towards 20 ms gives 2 ms, or 500 fps.
  // After 100 more frames the gap is far below the one decimal shown.
  EXPECT_EQ(display.Reading(), "2.0 ms (500 fps)");
  RunFrames(100);
  EXPECT_EQ(display.Reading(), "20.0 ms (50 fps)");
}

TEST_F(DeveloperTools, TheRestartButtonReloadsItsScene) {
  Boot();
  const Ref button = GameObject::Create("Restart").Add<Button>();
  button->gameObject.Add<DebugUIButtonRestart>();
  button->Press();
  RunFrames(1);
  // The scene's name is the same before and after, so the lost button is what proves the reload.
  EXPECT_FALSE(button);
  EXPECT_EQ(SceneManager::Active().Name(), "MainMenu");
}

TEST_F(DeveloperTools, OfThePathTestersKeysOnlyTheFirstLooksAtTheObject) {
  Platform::Device().development = true;
  Transform& camera = GameObject::Create("Camera").Add<Camera>().transform;
  Transform& object = GameObject::Create("Object").transform;
  // The two paths run side by side, 5 units apart, so a camera that looks at the object faces
  // right and one that does not faces forward.
  object.gameObject.Add<TestStart>(TestStart::Setup{.objectPath = StraightPath({5.f, 0.f, 0.f}, {5.f, 0.f, 9.f}),
                                                    .cameraPath = StraightPath(kZero, {0.f, 0.f, 9.f}),
                                                    .targ = object});
  for (const auto& [key, view] : {std::pair{Key::A, kRight}, {Key::S, kForward}, {Key::D, kForward}}) {
    // Back to the start, so that each key has to bring the object to the end of its path itself.
    object.SetPosition(kZero);
    for (const bool down : {true, false}) Input::Inject(Platform::KeyEvent{.key = key, .down = down});
    RunSeconds(2.2f);
    EXPECT_LT(Distance(object.Position(), {5.f, 0.f, 9.f}), 0.2f);
    EXPECT_LT(Distance(camera.Forward(), view), 0.05f);
  }
}

TEST_F(DeveloperTools, TheSceneChangerCollectsFlattensRenamesStripsAndDeletes) {
  GameObject& town = GameObject::Create("Town");
  GameObject& donor = GameObject::Create("Donor");
  GameObject& street = donor.CreateChild("RoadA");
  for (const char* name : {"road", "OldTree", "RoadTree"}) donor.CreateChild(name);
  street.CreateChild("Lamp").CreateChild("Bulb").Add<Animator>().gameObject.Add<BoxCollider>();
  street.CreateChild("Bin");
  SceneChanger& changer = town.Add<SceneChanger>(SceneChanger::Setup{.ObjcetToPut = town.transform,
                                                                     .donorsObjects = {donor.transform},
                                                                     .nameOfObjectToFind = {"Road", "Tree"},
                                                                     .nameToChange = "Tree",
                                                                     .necessaryName = "Oak",
                                                                     .nameToDelete = "Road"});
  changer.FindAndChangeParent();
  // The match is case-sensitive, so "road" stays behind. "RoadTree" matches both texts but is
  // moved once.
  EXPECT_EQ(NamesIn(donor), "road ");
  changer.ChangeTransformOrder();
  // The children of "RoadA" now stand beside it, right after it; "Bulb" stays under "Lamp".
  EXPECT_EQ(NamesIn(town), "RoadA Lamp Bin OldTree RoadTree ");
  changer.ChangeNamesInTransform();
  // Renaming has to come first: "RoadTree" has become "Oak" by now and so escapes the deletion of
  // names containing "Road".
  changer.DeleteInHierarchy();
  EXPECT_EQ(NamesIn(town), "Lamp Bin Oak Oak ");

  changer.RemoveColliderRecursively();
  changer.RemoveAnimatorRecursively();
  // The components are looked for only after a frame has passed since their removal.
  RunFrames(1);
  EXPECT_TRUE(town.transform.Find("Lamp/Bulb")->gameObject.Components().empty());

  // Every name contains the empty text.
  town.Add<SceneChanger>(SceneChanger::Setup{.ObjcetToPut = town.transform}).DeleteInHierarchy();
  EXPECT_EQ(NamesIn(town), "");
}

}  // namespace
