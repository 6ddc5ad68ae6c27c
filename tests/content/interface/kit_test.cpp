/*
 * Lays out buttons, windows and dialogues on a canvas and checks them in screen pixels at several
 * sizes, from 4:3 tablets to long phones. Positions are read only after a frame has run, since
 * each new size needs a fresh layout. The last test taps a dialogue to see which of its parts take
 * the click.
 */
#include "content/interface/kit.h"

#include "engine/scene/template.h"
#include "platform/device.h"
#include "tests/engine/ui/board.h"
#include "tests/support/log_capture.h"

namespace Content::Ui {
namespace {

TEST(Kit, PinnedButtonsKeepToTheirCornersFromTabletToPhone) {
  const Vec2 notch{30.f, 0.f};
  Platform::Device().safeInsets.right = notch.x;
  const Widget button =
      RoundButton(SafeArea(ScreenCanvas("Screen")), "Pause", Icon::kPause, Hue::Blue).Pin(Anchor::UpperRight);
  // The scale is the smaller of width / 1280 and height / 720: 1024x768 gives 0.8 rather than
  // 1.07, and 2400x1080 gives 1.5 rather than 1.88.
  for (const auto& [width, height, scale] : {std::tuple{1024, 768, 0.8f}, {1280, 720, 1.f}, {2400, 1080, 1.5f}}) {
    Screen::SetSize(width, height);
    RunFrame();
    // The notch is in pixels already and is not scaled, while the margin and the button's size are
    // in canvas units and are.
    const Vec2 centre = Screen::Size() - notch - (Widget::kScreenMargin + kButtonSize / 2.f) * scale;
    EXPECT_THAT(button.rect.WorldCentre(), IsAt(centre.x, centre.y));
    EXPECT_EQ(EventSystem::ClickTargetAt(centre).Get(), &button.object);
  }
}

/// In screen pixels.
Rect OnScreen(const RectTransform& rect) {
  // Two opposite corners are enough as long as the rect is not rotated.
  const Vec2 low(rect.transform.TransformPoint(Vec3(rect.LocalRect().position, 0.f)));
  const Vec2 high(rect.transform.TransformPoint(Vec3(rect.LocalRect().Max(), 0.f)));
  return {low, high - low};
}

TEST(Kit, AWindowKeepsItsShareOfTheScreensHeightAsFarAsItFitsAcross) {
  constexpr float kPanelWidth = 1000.f;
  // Used twice, on a live object and through a template, because the window must find its size in
  // both orders of waking.
  const auto build = [](GameObject& root) {
    const Widget window = Backdrop(ScreenCanvas(root), "Window").KeepingHeightShare(kPanelWidth);
    WideButton(Panel(window, "Panel", {kPanelWidth, 480.f}), "Go", Icon::kTick, Hue::Green).At(Anchor::LowerCenter);
  };
  build(GameObject::Create("Built"));
  // A template's clone wakes only once it is whole.
  Instantiate(Template{"Cloned", build});
  constexpr float kDesigned = kButtonSize / 720.f;
  // A 4:3 screen is 960 units high, but the panel has room to grow only to 1232 units across.
  constexpr float kAcross = 1232.f / kPanelWidth * kButtonSize / 960.f;
  // 1280x800 is 800 units high, so the panel grows by 800 / 720 to about 1111 units, which is
  // under 1232, and the button keeps its designed share. At 4:3 it would need 1333, so the width
  // decides.
  for (const auto& [width, height, share] : {std::tuple{1024, 768, kAcross},
                                             {2048, 1536, kAcross},
                                             {1280, 800, kDesigned},
                                             {1280, 720, kDesigned},
                                             {2400, 1080, kDesigned}}) {
    Screen::SetSize(width, height);
    RunFrame();
    const Vec2 screen = Screen::Size();
    for (const char* root : {"Built", "Cloned(Clone)"}) {
      const Transform& window = *GameObject::Find(root)->transform.Find("Window");
      const Widget button = window.Find("Panel/Go")->gameObject;
      const std::string where = fmt::format("{} at {}x{}", root, width, height);
      EXPECT_NEAR(OnScreen(button.rect).size.y / screen.y, share, 1e-4f) << where;
      // Only the panel may stop short of the edges; the backdrop has to cover the screen whatever
      // the window's scale.
      const Rect backdrop = OnScreen(RectTransform::Of(window.gameObject));
      EXPECT_THAT(backdrop.position, IsAt(0.f, 0.f)) << where;
      EXPECT_THAT(backdrop.size, IsAt(screen.x, screen.y)) << where;
      const Rect board = OnScreen(RectTransform::Of(window.Find("Panel")->gameObject));
      EXPECT_GE(board.position.x, 0.f) << where;
      EXPECT_LE(board.Max().x, screen.x) << where;
    }
  }
}

TEST(Kit, ADialogueClosesFromItsBackdropAndItsCrossButNotFromItsPanel) {
  const LogCapture log;
  int closings = 0;
  const Action<> close = [&closings] { ++closings; };
  const Widget panel = Panel(Backdrop(ScreenCanvas("Screen"), "Backdrop").OnClick(close), "Panel", {600, 400});
  const Widget cross = CloseButton(panel).OnClick(close);

  // The panel has no click action of its own, yet it must keep the tap from reaching the backdrop
  // behind it.
  Finger::Tap(panel.rect.WorldCentre());
  EXPECT_EQ(closings, 0);
  Finger::Tap({5, 5});
  Finger::Tap(cross.rect.WorldCentre());
  // One closing from the backdrop's corner and one from the cross. A third would mean that the tap
  // on the cross went through to the backdrop too.
  EXPECT_EQ(closings, 2);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Content::Ui
