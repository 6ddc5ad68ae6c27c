/*
 * Drives the controls with simulated fingers and keys on a board where a unit is a pixel, so touch
 * points can be worked out from a control's centre and size. Child positions count from the
 * parent's lower left corner. A tap passes through the event system, which finds what lies under
 * the finger, and the fixture counts the clicks that reach its buttons.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/overlay.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/board.h"
#include "tests/support/log_capture.h"

namespace {

constexpr Vec2 kSpot{200, 200};

class Controls : public testing::Test {
 protected:
  // The listener keeps a pointer to the fixture, so buttons of one test share a single count.
  GameObject& CountingButton(GameObject& parent, Vec2 centre) {
    GameObject& button = Tile(parent, centre);
    button.Add<Button>().OnClick.Add([this] { ++clicks; });
    return button;
  }

  GameObject& board = Board();
  int clicks = 0;
};

TEST_F(Controls, AClickBubblesUpAndNeedsBothEndsOnTheButton) {
  // The button covers 150 to 250, so this child is centred at x = 290 and reaches from 240 to 340.
  // The press at 320 is on the child alone, the release at 200 on the button alone.
  Tile(CountingButton(board, kSpot), {140, 50});
  // Clicks must work while the game's time stands still.
  Time::SetScale(0.f);
  Finger::Drag(kSpot + Vec2(120, 0), kSpot);
  EXPECT_EQ(clicks, 1);
  Finger::Drag(kSpot, {600, 600});
  Finger::Drag({600, 600}, kSpot);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, WhatKeepsATapFromAButton) {
  const struct {
    const char* name;
    void (*arrange)(GameObject& holder, GameObject& button);
    bool clicked;
  } cases[] = {
      {"nothing", [](auto&, auto&) {}, true},
      {"not interactable", [](auto&, GameObject& button) { button.Get<Button>()->SetInteractable(false); }, false},
      {"locked group", [](GameObject& holder, auto&) { holder.Add<CanvasGroup>().interactable = false; }, false},
      {"open group", [](GameObject& holder, auto&) { holder.Add<CanvasGroup>().blocksRaycasts = false; }, false},
      {"scaled away", [](GameObject& holder, auto&) { holder.transform.SetLocalScale(0.f); }, false},
      {"flat",
       [](auto&, GameObject& button) {
         button.transform.SetLocalScale({1, 1, 0});
       },
       true},
      {"masked", [](GameObject& holder, auto&) { holder.Add<Mask>(); }, false},
      {"clear cover", [](GameObject& holder, auto&) { Tile(holder, kSpot).Get<Image>()->SetAlpha(0.f); }, false},
      {"decoration", [](GameObject& holder, auto&) { Tile(holder, kSpot).Get<Image>()->raycastTarget = false; }, true},
      {"lower canvas", [](auto&, auto&) { Tile(Board(-1), kSpot); }, true},
      {"higher canvas", [](auto&, auto&) { Tile(Board(1), kSpot); }, false},
      {"no event system", [](auto&, auto&) { EventSystem::Current()->SetEnabled(false); }, false},
  };
  for (const auto& [name, arrange, clicked] : cases) {
    // This destroys the fixture's board and the event system too, so each case builds its own and
    // must not use board.
    DestroyAllObjects();
    // The holder's lower left corner is at the board's, so kSpot means the same place in both. It
    // covers 0 to 100, which is why a mask on it cuts the button away.
    GameObject& holder = Area(Board(), {50, 50}).gameObject;
    // The button is made before arrange runs, so a cover added there lies on top of it.
    arrange(holder, CountingButton(holder, kSpot));
    Finger::Tap(kSpot);
    EXPECT_EQ(std::exchange(clicks, 0), clicked ? 1 : 0) << name;
  }
}

TEST_F(Controls, AButtonMayVanishUnderTheFingerOrThrow) {
  LogCapture log;
  GameObject& doomed = CountingButton(board, kSpot);
  Finger::Down(kSpot);
  Destroy(doomed);
  RunFrame();
  GameObject& next = CountingButton(board, kSpot);
  // The release is over a button that never saw the press, so it must not count as a click.
  Finger::Up(kSpot);
  EXPECT_EQ(clicks, 0);

  next.Get<Button>()->OnClick.Add([] { throw std::runtime_error("flat tyre"); });
  Finger::Tap(kSpot);
  // The second tap shows that a listener that throws does not stay in the way of later clicks.
  Finger::Tap(kSpot);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(log.TakeError("flat tyre"));
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
  ToggleGroup& group = board.Add<ToggleGroup>();
  GameObject& mark = board.CreateChild("Mark");
  Toggle& first = Tile(board, kSpot).Add<Toggle>().SetGroup(group).SetMarks(mark);
  Toggle& second = Tile(board, 2.f * kSpot).Add<Toggle>().SetGroup(group);
  std::vector<bool> heard;
  first.OnValueChanged.Add([&](bool on) { heard.push_back(on); });

  Finger::Tap(kSpot);
  // A tap on the toggle that is already on neither turns it off nor raises the event, so heard
  // gains nothing.
  Finger::Tap(kSpot);
  EXPECT_TRUE(first.IsOn() && mark.ActiveSelf());
  Finger::Tap(2.f * kSpot);
  EXPECT_TRUE(second.IsOn() && !mark.ActiveSelf());
  EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(Controls, ASliderFollowsTheFingerBeyondItsEnds) {
  GameObject& track = Tile(board, kSpot, {200, 40});
  RectTransform& fill = Area(track, {}).Stretch();
  Slider& slider = track.Add<Slider>(Slider::Setup{.fill = fill, .maxValue = 4, .wholeNumbers = true});
  Finger::Down({160, 200});
  // The track runs from 100 to 300, so 160 is 0.3 of the way: 0.3 * 4 = 1.2, rounded to 1. The
  // fill then takes a quarter of 200.
  EXPECT_EQ(slider.Value(), 1.f);
  EXPECT_THAT(fill.Size(), IsAt(50, 40));
  Finger::Move({900, 0});
  EXPECT_EQ(slider.Value(), 4.f);
}

TEST_F(Controls, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
  GameObject& view = Tile(board, kSpot, {200, 200});
  // The content's top edge meets the view's, and its lower left corner is 400 below the view's.
  // The button at 500 in the content is therefore at 100 in the view, right on kSpot.
  RectTransform& content = Area(view, {100, -100}, {200, 600});
  const ScrollView& scroll = view.Add<ScrollView>(ScrollView::Setup{.content = content});
  CountingButton(content.gameObject, {100, 500});
  Finger::Tap(kSpot);
  EXPECT_EQ(scroll.NormalizedPosition().y, 1.f);

  Finger::Down(kSpot);
  Finger::Move(kSpot + Vec2(0, 20));
  Finger::Move(kSpot + Vec2(30, 120));
  // The first move of 20 starts the drag and the content follows the 100 after it, from -100 to 0.
  // The finger's 30 sideways change nothing.
  EXPECT_THAT(content.AnchoredPosition(), IsAt(100, 0));
  Finger::Up(kSpot + Vec2(30, 120));
  RunSeconds(3.f);
  EXPECT_THAT(content.AnchoredPosition(), IsAt(100, 300)) << "the fling ends at the content's bottom";
  // The one click is from the tap before the drag.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, APinFieldTakesDigitsOnlyWhileItIsSelected) {
  Text& shown = board.CreateChild("Shown").Add<Text>();
  InputField& field = Tile(board, kSpot).Add<InputField>(shown);
  field.SetContentType(InputField::ContentType::Pin);
  const auto type = [](std::string text, Key key) {
    Input::Inject(Platform::TextEvent{std::move(text)});
    Input::Inject(Platform::KeyEvent{key});
    RunFrames(2);
  };
  // Nothing is selected yet, so this digit must be lost.
  type("9", Key::None);
  Finger::Tap(kSpot);
  type("1ж23", Key::Backspace);
  // The letter was dropped and Backspace took the 3, so the 4 makes 124. Return ends the
  // selection, and the 5 that follows is lost.
  type("4", Key::Return);
  type("5", Key::None);
  EXPECT_EQ(field.Value(), "124");
  EXPECT_EQ(shown.GetText(), "***");
  EXPECT_FALSE(Input::WantsText());
}

TEST(Overlay, ControlsCountFromTheTopOfTheScreen) {
  struct Tools : Component {
    void OnOverlay() override {
      // Each control takes the current value and returns the new one, so the result must be stored
      // for the next frame.
      open = Overlay::Toggle({{0, 0}, {100, 40}}, open, "Hide");
      speed = Overlay::HorizontalSlider({{0, 100}, {240, 40}}, speed, 0.f, 6.f);
    }
    bool open = false;
    float speed = 0.f;
  };
  const Tools& tools = GameObject::Create("Tools").Add<Tools>();
  // Fingers count from the bottom. On a screen 720 high, 700 is 20 below the top and hits the
  // toggle, while the next tap, at 20, would switch it back if the toggle counted from the bottom.
  Finger::Tap({50, 700});
  Finger::Tap({50, 20});
  Finger::Tap({120, 600});
  EXPECT_TRUE(tools.open);
  // The tap is at 120 of 240, halfway from 0 to 6.
  EXPECT_EQ(tools.speed, 3.f);
}

}  // namespace
