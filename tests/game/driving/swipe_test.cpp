/*
 * Drags a simulated finger over the screen and compares the events it raises with an expected
 * text. The fixture subscribes to the swipe events and appends a word for each, so the text
 * records which events came, how often and in what order.
 */
#include "game/driving/input/swipe.h"

#include <gmock/gmock.h>

#include "tests/support/fingers.h"
#include "tests/support/frames.h"

namespace {

class Swipes : public testing::Test {
 protected:
  Swipes() {
    GameObject::Create("Swipe").Add<Swipe>();
    Note(Swipe::OnSwipeUp, "up ");
    Note(Swipe::OnSwipeDown, "down ");
    Note(Swipe::OnSwipeLeft, "left ");
    Note(Swipe::OnSwipeRight, "right ");
    Note(Swipe::OnMouseClickUpFast, "click");
    Note(Swipe::OnMouseClickUpLong, "long click");
    Note(Swipe::OnHoldLongBeforeSwipe, "hold ");
  }

  template <class... Args>
  void Note(Event<Args...>& event, const char* name) {
    // The handler takes whatever arguments the event carries and drops them; only its word is
    // kept.
    event.Add([this, name](Args...) { heard += name; });
  }

  static constexpr Vec2 kMiddle{640.f, 360.f};
  std::string heard;
};

TEST_F(Swipes, AMoveIsNamedByItsDirectionAndAShortOneIsAClickToo) {
  const std::pair<Vec2, std::string_view> kCases[]{
      {{200, 150}, "right "}, {{-200, -150}, "left "}, {{150, 200}, "up "}, {{-150, -200}, "down "},
      {{1, 200}, "up "},      {{-1, 200}, ""},         {{0, -200}, ""},     {{-8, -200}, "down "},
      {{10, 10}, "click"},    {{30, 0}, "right click"}};
  for (const auto& [move, expected] : kCases) {
    Finger::Drag(kMiddle, kMiddle + move);
    // The exchange empties the record, so that each case starts from nothing.
    EXPECT_EQ(std::exchange(heard, {}), expected) << move.x << ", " << move.y;
  }
}

TEST_F(Swipes, AHoldIsToldOnce) {
  Finger::Down(kMiddle);
  RunSeconds(1.f);
  Finger::Up(kMiddle);
  EXPECT_EQ(heard, "hold long click");
}

}  // namespace
