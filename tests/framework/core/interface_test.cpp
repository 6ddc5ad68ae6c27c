/*
 * Checks which views, dialogues and menus show, and how objects fit the screen. Views register
 * with one shared manager, which shows those of the highest order and hides the rest; dialogues
 * and ordered objects take part in the same contest. The fixture builds a canvas with a board and
 * a backdrop, which a dialogue takes as its panel and blocker. Tests then add or remove a covering
 * view, click the backdrop or let time pass, and compare what is active with what each view was
 * told.
 */
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "framework/core/events/ads_interop.h"
#include "framework/core/events/pause_manager.h"
#include "framework/core/interface/canvas_constructor.h"
#include "framework/core/interface/dialogues/pause_panel.h"
#include "framework/core/interface/views/ordered_scene_object.h"
#include "framework/core/interface/widgets/quality_settings_menu.h"
#include "framework/core/layout/alignment.h"
#include "framework/core/layout/safe_area_container.h"
#include "framework/core/layout/smart_aspect_ratio.h"
#include "platform/device.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace Lumo;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::Not;
namespace Views = OrderedViewsManager;

// Records each notice as a sign, so "+-" means shown and then hidden. When it is set to fail it
// throws before recording, so that notice leaves no trace.
struct View final : Component, IOrderedView {
  void OnVisibilityChanged(bool visible) override {
    if (fails) throw std::runtime_error("boom");
    told += visible ? '+' : '-';
  }

  std::string told;
  bool fails = false;
};

/// A dialogue of its own, which shrinks away as a hide with tween does.
struct ShrinkingDialogue final : DialoguePanel {
  using DialoguePanel::DialoguePanel;
  // The second argument is called when the animation ends, and that is what switches the panel
  // off.
  void Shrink() { TweenAnimation(false, {this, &DialoguePanel::DeactivateView}); }
};

class InterfaceTest : public FrameworkTest {
 protected:
  // Order 0 asks for a place above the current top: on an empty list three calls give the orders
  // 1, 2 and 3. Any other number is taken as it is.
  static View& NewView(int order = 0) {
    View& view = GameObject::Create("View").Add<View>();
    Views::AddView(&view, order);
    return view;
  }

  static Camera& NewFlatCamera() {
    Camera& camera = GameObject::Create("Camera").Add<Camera>();
    camera.orthographic = true;
    return camera;
  }

  GameObject& Part() { return CanvasConstructor::AddObject("Part", canvas).gameObject; }
  // Calls the handler directly, without a position or a hit test. Use it only after a dialogue
  // with this blocker has been added and has run a frame.
  void ClickBackdrop() { backdrop.Get<PointerClickHandler>()->OnPointerClick({}); }

  // The order of these members matters: Part needs the canvas, and the dialogue setup refers to
  // both the board and the backdrop.
  RectTransform& canvas = CanvasConstructor::CreateSimpleCanvas();
  GameObject& board = Part();
  GameObject& backdrop = Part();
  DialoguePanel::Setup dialogue{.pannel = RectTransform::Of(board), .blocker = backdrop};
};

TEST_F(InterfaceTest, OnlyTheViewsOfTheTopOrderShow) {
  View& a = NewView();
  View& b = NewView();
  View& beside = NewView(2);
  View& low = NewView(-5);
  // The second view got order 2, so the third, which asks for 2, shows beside it. The one at -5
  // starts below the top and is told at once to hide.
  EXPECT_THAT((std::array{a.told, b.told, beside.told, low.told}), ElementsAre("+-", "+", "+", "-"));

  // Adding a known view again moves it to the top, so it is shown and the others hide.
  Views::AddView(&a, 0);
  ADS::AdsInterop::SetFullscreenAdVisible(true);
  ADS::AdsInterop::SetFullscreenAdVisible(false);
  // The advert has hidden and shown the top view once. A removed view is not told to hide, so its
  // record ends with a plus, while the views of order 2 come back.
  Views::RemoveView(&a);
  EXPECT_THAT((std::array{a.told, b.told, low.told}), ElementsAre("+-+-+", "+-+", "-"));
  EXPECT_EQ(Views::TopNode()->order, 2);
  EXPECT_EQ(Views::LowestNode()->view.Get(), &low);
}

TEST_F(InterfaceTest, ViewsThatAreGoneOrThrowMakeWayForTheNext) {
  View& bottom = NewView();
  View& failing = NewView();
  Destroy(NewView().gameObject);
  failing.fails = true;
  RunFrames(1);
  // The top view is gone and the next one throws when told to show, so both are dropped in a
  // single refresh and the bottom view is shown.
  Views::Refresh();
  EXPECT_EQ(bottom.told, "+-+");
  EXPECT_THAT(log.warnings, Contains(HasSubstr("The view with order 3 was removed from memory")));
  EXPECT_TRUE(log.TakeError("Ordered View"));
}

TEST_F(InterfaceTest, OrderedObjectComesBackWhenUncoveredAndLeavesWhenSwitchedOff) {
  // Has order 1, so the cover lands on 2. Being hidden by the manager keeps the object registered,
  // while being switched off by its owner takes it out.
  board.Add<OrderedSceneObject>(1);
  View& cover = NewView();
  EXPECT_FALSE(board.ActiveSelf());
  Views::RemoveView(&cover);
  EXPECT_TRUE(board.ActiveSelf());
  board.SetActive(false);
  EXPECT_FALSE(Views::IsVisibilityAny());

  // Told to show while it already does, it must still notice being switched off.
  board.SetActive(true);
  Views::AddView(&cover, 0);
  board.SetActive(true);
  Views::RemoveView(&cover);
  board.SetActive(false);
  EXPECT_FALSE(Views::IsVisibilityAny());
}

TEST_F(InterfaceTest, OrderedObjectSwitchedOnByItsOwnerWhileCoveredStaysHidden) {
  OrderedSceneObject& object = board.Add<OrderedSceneObject>(1);
  std::string told;
  object.OnShown.Add([&] { told += '+'; });
  object.OnHide.Add([&] { told += '-'; });
  View& cover = NewView();
  // The object wakes beneath the cover and is hidden again at once. That is the second minus in
  // its record; the cover hears nothing of it.
  board.SetActive(true);
  EXPECT_FALSE(board.ActiveSelf());
  Views::RemoveView(&cover);
  EXPECT_TRUE(board.ActiveSelf());
  EXPECT_EQ(told, "--+");
  EXPECT_EQ(cover.told, "+");
}

TEST_F(InterfaceTest, DialogueIgnoresItsBackdropWhileOpeningAndCanTurnBackHalfWay) {
  DialoguePanel& panel = Part().Add<DialoguePanel>(dialogue);
  // Opening and closing must run on real time, since a dialogue may be used while the game stands
  // still.
  Time::SetScale(0.f);
  RunFrames(1);
  std::vector<bool> changes;
  panel.OnVisibleChanged.Add([&](bool visible) { changes.push_back(visible); });
  panel.TogglePannel();
  RunSeconds(0.1f);
  // Still opening, so this click must be ignored; the full scale afterwards proves it.
  ClickBackdrop();
  RunSeconds(0.2f);
  EXPECT_EQ(board.transform.LocalScale(), kOne);

  ClickBackdrop();
  RunSeconds(0.1f);
  EXPECT_FALSE(panel.IsVisible());
  // The dialogue already counts as invisible, but the change is not reported until the closing is
  // complete, so turning back here leaves no false behind.
  panel.TogglePannel();
  RunSeconds(0.5f);
  EXPECT_THAT(changes, Not(Contains(false)));

  ClickBackdrop();
  RunSeconds(0.3f);
  EXPECT_FALSE(board.ActiveSelf() || backdrop.ActiveSelf());
}

TEST_F(InterfaceTest, CoveredDialogueClosesOrOnlyHides) {
  dialogue.contains_external_links = true;
  for (const bool closes : {true, false}) {
    dialogue.disable_on_overlap_view = closes;
    DialoguePanel& panel = Part().Add<DialoguePanel>(dialogue);
    RunFrames(1);
    panel.ShowPannel(true, false);
    View& cover = NewView();
    // Gives a closing animation time to finish.
    RunSeconds(0.3f);
    EXPECT_FALSE(board.ActiveSelf());
    Views::RemoveView(&cover);
    // A dialogue that closes on overlap stays away once the cover has gone; the other kind was
    // only hidden and returns.
    EXPECT_EQ(board.ActiveSelf(), !closes);
  }
}

TEST_F(InterfaceTest, DialogueOpenedBeneathAHigherViewStaysClosedOrWaitsHidden) {
  dialogue.contains_external_links = true;
  dialogue.order_of_view = 1;
  for (const bool closes : {true, false}) {
    dialogue.disable_on_overlap_view = closes;
    DialoguePanel& panel = Part().Add<DialoguePanel>(dialogue);
    RunFrames(1);
    // The dialogue has order 1, so it is covered from the moment it opens.
    View& cover = NewView(2);
    panel.TogglePannel();
    RunSeconds(0.3f);
    // The dialogue that waits counts as visible although neither of its objects is active yet.
    EXPECT_EQ(panel.IsVisible(), !closes);
    EXPECT_FALSE(board.ActiveSelf() || backdrop.ActiveSelf());
    Views::RemoveView(&cover);
    EXPECT_EQ(board.ActiveSelf() && backdrop.ActiveSelf(), !closes);
    Destroy(panel.gameObject);
    // Destruction is completed by the frame, so the old panel is out of the way before the next
    // round uses the same board and backdrop.
    RunFrames(1);
  }
}

// Until the end of the frame, whoever still holds a destroyed dialogue may call it.
TEST_F(InterfaceTest, ADestroyedDialogueNoLongerShowsOrHidesButEndsAnAnimationAtOnce) {
  ShrinkingDialogue& panel = Part().Add<ShrinkingDialogue>(dialogue);
  RunFrames(1);
  panel.ShowPannel(true, false);
  // Only the component is destroyed; the board and the backdrop live on. No frame runs after this,
  // so the reference stays usable to the end of the test.
  Destroy(panel);
  for (const bool use_tween : {true, false}) {
    // Hiding still clears the flag but no longer touches the objects, with or without the
    // animation.
    panel.ShowPannel(false, use_tween);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_TRUE(board.ActiveSelf() && backdrop.ActiveSelf()) << use_tween;
  }

  panel.Shrink();
  EXPECT_FALSE(board.ActiveSelf() || backdrop.ActiveSelf()) << "the end of the animation came at once";
  EXPECT_EQ(board.transform.LocalScale(), kOne) << "without the animation";
}

TEST_F(InterfaceTest, PausePanelFollowsThePauseAndEndsIt) {
  PausePanel& panel = Part().Add<PausePanel>(PausePanel::Setup{.dialogue = dialogue});
  RunFrames(1);
  PauseManager::SetPause(true);
  RunSeconds(0.3f);
  EXPECT_TRUE(board.ActiveSelf());
  // Closing the dialogue is what ends the pause here.
  ClickBackdrop();
  RunSeconds(0.3f);
  EXPECT_FALSE(PauseManager::IsPaused() || board.ActiveSelf());

  PauseManager::SetPause(true);
  // Losing the whole panel must end the pause as well, or the player would have no way to resume.
  panel.gameObject.SetActive(false);
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(InterfaceTest, QualityIsAppliedWhenItsMenuCloses) {
  PointerClickHandler& more = Part().Add<PointerClickHandler>();
  GameObject& menu = Part();
  menu.Add<QualitySettingsMenu>(QualitySettingsMenu::Setup{Part().Add<Text>(), RectTransform::Of(board), more,
                                                           Part().Add<PointerClickHandler>()});
  // The clicks move only the bar, whose right anchor reaches 1. The level itself changes when the
  // menu is switched off.
  for (int click = 0; click < 5; ++click) more.OnPointerClick({});
  EXPECT_EQ(RectTransform::Of(board).AnchorMax().x, 1.f);
  EXPECT_EQ(Quality::Level(), Quality::kMiddle);
  menu.SetActive(false);
  EXPECT_EQ(Quality::Level(), Quality::kHigh);
}

TEST_F(InterfaceTest, RestatingAnAlignmentAsRelativeLeavesTheObjectWhereItIs) {
  Screen::SetSize(1000, 500);
  NewFlatCamera().transform.SetPosition({1.f, 2.f, -10.f});
  Alignment& alignment = GameObject::Create("Badge").Add<Alignment>(Alignment::Setup{
      .vAlign = Alignment::vAlignment::top, .hAlign = Alignment::hAlignment::left, .xOffset = 2.f, .yOffset = -1.f});
  // The camera sees 5 units up and, at twice the width, 10 to the side. The left edge is 1 - 10 =
  // -9 and the top 2 + 5 = 7, so the offsets lead to -7 and 6.
  EXPECT_EQ(alignment.transform.Position(), Vec3(-7.f, 6.f, 0.f));
  // Rewrites the offsets in relative form, and the next call places the object by them. The detour
  // may cost some rounding, hence the tolerance.
  alignment.GetRelativePosition();
  alignment.SetAlignment();
  EXPECT_LT(Distance(alignment.transform.Position(), {-7.f, 6.f, 0.f}), 1e-4f);
}

TEST_F(InterfaceTest, ContainerFollowsTheSafeArea) {
  Screen::SetSize(1000, 500);
  board.Add<SafeAreaContainer>();
  backdrop.Add<SafeAreaContainer>(SafeAreaContainer::Setup{.ignoreX = true});
  // The insets change after the containers were added, and one frame must be enough to notice: 250
  // / 1000 = 0.25 from the left and 1 - 125 / 500 = 0.75 at the top.
  Platform::Device().safeInsets = {.left = 250.f, .top = 125.f};
  RunFrames(1);
  EXPECT_EQ(RectTransform::Of(board).AnchorMin(), Vec2(0.25f, 0.f));
  EXPECT_EQ(RectTransform::Of(backdrop).AnchorMin(), Vec2(0.f));
  EXPECT_EQ(RectTransform::Of(backdrop).AnchorMax(), Vec2(1.f, 0.75f));
}

TEST_F(InterfaceTest, CameraSizeIsCorrectedByTheScreensShape) {
  struct Case {
    int width, height;
    float size;
  };
  // No single formula covers these sizes. At 1600 by 1000 the width of 16:9 is kept, 5 * 1.778 /
  // 1.6 = 5.556, but the same rule would give 6.667 at 1200 by 900, where 5.714 is expected. The
  // last two shapes leave the size alone.
  for (const Case each : {Case{1600, 900, 5.f}, Case{1950, 900, 4.507f}, Case{1600, 1000, 5.556f},
                          Case{1200, 900, 5.714f}, Case{1000, 800, 5.f}, Case{900, 1600, 5.f}}) {
    Screen::SetSize(each.width, each.height);
    Camera& camera = NewFlatCamera();
    // The size is corrected as the component is added, so no frame is needed before the check.
    camera.gameObject.Add<SmartAspectRatio>(SmartAspectRatio::Setup{});
    EXPECT_NEAR(camera.orthographicSize, each.size, 1e-3f) << each.width << "x" << each.height;
  }
}

}  // namespace
