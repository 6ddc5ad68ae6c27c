#include "content/interface/kit.h"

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
  for (const auto& [width, height, scale] : {std::tuple{1024, 768, 0.8f}, {1280, 720, 1.f}, {2400, 1080, 1.5f}}) {
    Screen::SetSize(width, height);
    RunFrame();
    const Vec2 centre = Screen::Size() - notch - (Widget::kScreenMargin + kButtonSize / 2.f) * scale;
    EXPECT_THAT(button.rect.WorldCentre(), IsAt(centre.x, centre.y));
    EXPECT_EQ(EventSystem::ClickTargetAt(centre).Get(), &button.object);
  }
}

TEST(Kit, ADialogueClosesFromItsBackdropAndItsCrossButNotFromItsPanel) {
  const LogCapture log;
  int closings = 0;
  const Action<> close = [&closings] { ++closings; };
  const Widget panel = Panel(Backdrop(ScreenCanvas("Screen"), "Backdrop").OnClick(close), "Panel", {600, 400});
  const Widget cross = CloseButton(panel).OnClick(close);

  Finger::Tap(panel.rect.WorldCentre());
  EXPECT_EQ(closings, 0);
  Finger::Tap({5, 5});
  Finger::Tap(cross.rect.WorldCentre());
  EXPECT_EQ(closings, 2);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Content::Ui
