/*
 * Checks how cameras map between screen and world, which camera and atmosphere a loaded scene has,
 * when renderers are told that they came into or went out of view, and how the world bend is
 * switched on and off. Sizes and angles are chosen so that the expected numbers can be worked out
 * by hand. The visibility tests only step frames and draw nothing; a watcher component gathers the
 * notices as a string of signs.
 */
#include <gmock/gmock.h>

#include "engine/render/atmosphere.h"
#include "engine/render/screen.h"
#include "engine/render/world_bend.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/props.h"
#include "tests/support/frames.h"

namespace {

/// Writes "+" for each became-visible and "-" for each became-invisible.
struct Watcher final : Component {
  void OnBecameVisible() override {
    notices += '+';
    // Runs inside the notice, so it can switch off an object whose own notice is still due, or the
    // watcher's own object.
    if (hides) hides->SetActive(false);
  }
  void OnBecameInvisible() override { notices += '-'; }

  std::string notices;
  Ref<GameObject> hides;
};

TEST(Camera, ScreenPointsAndRaysLeadBackToTheWorld) {
  Screen::SetSize(800, 400);
  Camera& camera = AddCamera();
  // The scale is there to show that the view ignores it.
  camera.transform.SetPosition({3, 4, 5}).SetEulerAngles({0, 90, 0}).SetLocalScale(7.f);
  camera.fieldOfView = 90.f;
  camera.orthographicSize = 20.f;
  const Vec3 point{13, 9, -5};  // 10 ahead, 5 up and 10 to the right.

  // In perspective, 90 degrees at a depth of 10 shows 20 units over 400 pixels, so 20 pixels a
  // unit: 400 + 200 across and 200 + 100 up. The orthographic view shows 40 units, so 10 pixels a
  // unit, giving 500 and 250.
  for (const auto& [orthographic, expected] : {std::pair(false, Vec3(600, 300, 10)), {true, Vec3(500, 250, 10)}}) {
    camera.orthographic = orthographic;
    EXPECT_LT(Distance(camera.WorldToScreenPoint(point), expected), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(expected), point), 0.001f);
    const Ray ray = camera.ScreenPointToRay(expected);
    // Rays begin on the near plane, and this camera looks along x.
    EXPECT_NEAR(ray.origin.x, 3.f + camera.nearClipPlane, 0.001f);
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 0.001f);
    const Vec4 clip = camera.ViewProjection() * Vec4(point, 1.f);
    EXPECT_LT(Distance((Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size(), Vec2(expected)), 0.01f);
  }
}

TEST(Camera, ASceneHasItsOwnMainCameraAndAtmosphere) {
  SceneManager::Register("Foggy", [] {
    // The first camera gives up being the main one, so the search must go on to the second.
    AddCamera().isMain = false;
    AddCamera().gameObject.SetName("Main");
    Atmosphere::Current().fog = true;
  });
  SceneManager::Register("Empty", [] {});

  SceneManager::LoadNow("Foggy");
  EXPECT_EQ(Camera::Main()->gameObject.Name(), "Main");
  EXPECT_TRUE(Atmosphere::Current().fog);
  SceneManager::LoadNow("Empty");
  EXPECT_FALSE(Camera::Main());
  EXPECT_FALSE(Atmosphere::Current().fog);
}

TEST(Visibility, NoticesComeOncePerChangeWithNothingDrawn) {
  Camera& camera = AddCamera();
  MeshRenderer& square = AddSquare({0, 0, -10});
  Watcher& watcher = square.gameObject.Add<Watcher>();
  // Notices reach a component even while it is disabled.
  watcher.SetEnabled(false);

  const auto expect = [&](const char* notices, const char* when) {
    RunFrames(3);
    // Taking the string also clears it, so each call sees only the notices since the last.
    EXPECT_EQ(std::exchange(watcher.notices, ""), notices) << when;
  };
  expect("", "behind the camera from the start");
  square.transform.SetPosition({0, 0, 50});
  expect("+", "moved into view");
  EXPECT_TRUE(square.IsVisible());
  Camera& second = AddCamera();
  // The square at 50 is now beyond this camera's far plane, but the second camera keeps it visible
  // until it is disabled.
  camera.farClipPlane = 40.f;
  expect("", "another camera still sees it");
  second.SetEnabled(false);
  expect("-", "beyond the far plane");
  camera.farClipPlane = 60.f;
  expect("+", "within it again");
  square.gameObject.SetActive(false);
  // Off and on again without a frame between still counts as leaving and coming back, so both
  // notices are sent.
  square.gameObject.SetActive(true);
  expect("-+", "used afresh within a frame");
  camera.gameObject.Add<WorldBend>().curvature = 0.1f;
  expect("-", "bent out of view");
  EXPECT_FALSE(square.IsVisible());
}

TEST(WorldBend, SwitchedOnAgainItGrowsBackOverItsSecondsAndItGoesAtOnce) {
  WorldBend& bend = GameObject::Create("Bend").Add<WorldBend>();
  bend.curvature = 0.01f;
  bend.returnSeconds = 1.f;
  EXPECT_EQ(WorldBend::Current().curvature, 0.01f) << "from the start of the scene";
  bend.SetEnabled(false);
  EXPECT_EQ(WorldBend::Current().curvature, 0.f);

  bend.SetEnabled(true);
  EXPECT_EQ(WorldBend::Current().curvature, 0.f);
  RunSeconds(0.5f);
  EXPECT_NEAR(WorldBend::Current().curvature, 0.005f, 0.0002f);
  // Goes a little past the full second, so that the curvature has reached its exact value and can
  // be compared for equality.
  RunSeconds(0.55f);
  EXPECT_EQ(WorldBend::Current().curvature, 0.01f);

  bend.returnSeconds = 0.f;
  bend.SetEnabled(false);
  bend.SetEnabled(true);
  EXPECT_EQ(WorldBend::Current().curvature, 0.01f) << "with no time to grow in";
}

TEST(Visibility, ANoticeMayHideARendererThatWasDueOne) {
  AddCamera();
  Watcher& first = AddSquare({0, 0, 10}).gameObject.Add<Watcher>();
  Watcher& second = AddSquare({0, 0, 10}).gameObject.Add<Watcher>();
  Watcher& third = AddSquare({0, 0, 10}).gameObject.Add<Watcher>();
  // The first watcher's notice hides the second before its turn, so the second hears nothing at
  // all. The third hides itself, and so hears of coming into view and then of leaving it.
  first.hides = second.gameObject;
  third.hides = third.gameObject;
  RunFrames(2);
  EXPECT_EQ(first.notices, "+");
  EXPECT_EQ(second.notices, "");
  EXPECT_EQ(third.notices, "+-");
}

}  // namespace
