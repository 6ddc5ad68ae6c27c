/*
 * Feeds touches and keys into the input layer and checks what a game sees of them, from pointer
 * state through gestures to the picking of colliders. The first tests inject raw platform events
 * and step frames by hand. The gesture tests use a simulated finger and a fixture that writes down
 * each gesture callback with its x, so that a whole interaction is compared as one ordered list.
 * Tiles on a board stand for the interface, which can claim a touch before the world gets it.
 */
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "tests/engine/ui/board.h"

namespace {

using Platform::KeyEvent;
using Platform::TouchEvent;
using testing::ElementsAre;

TEST(Input, ATapAndAKeyStrokeWithinOneFrameAreSeenDownAndThenUp) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::Inject(TouchEvent{TouchEvent::Phase::Began, 0, 10.f, 20.f});
    Input::Inject(TouchEvent{TouchEvent::Phase::Ended, 0, 30.f, 40.f});
    Input::Inject(KeyEvent{Key::Escape, true});
    Input::Inject(KeyEvent{Key::Escape, false});
  }
  // Both taps are queued before a frame has run, yet they are played back one phase per frame:
  // press, release, press, release. Position follows the phase, so the press is read at 10, 20 and
  // the release at 30, 40.
  for (int tap = 0; tap < 2; ++tap) {
    RunFrame();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && Input::KeyPressed(Key::Escape));
    EXPECT_THAT(Input::PointerPosition(), IsAt(10, 20));
    RunFrame();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld() && !Input::KeyHeld(Key::Escape));
    EXPECT_THAT(Input::PointerPosition(), IsAt(30, 40));
  }
  // A release lasts a single frame, and with it the touch leaves the list.
  RunFrame();
  EXPECT_FALSE(Input::PointerReleased() || !Input::Touches().empty());
}

TEST(Input, LettersAreKeysOnlyInADevelopmentBuild) {
  for (const bool development : {false, true}) {
    Platform::Device().development = development;
    Input::Inject(KeyEvent{Key::M});
    RunFrame();
    EXPECT_EQ(Input::KeyPressed(Key::M), development);
  }
}

class GestureTest : public testing::Test {
 protected:
  GestureTest() {
    Gestures::OnTouchStart.Add(Recorder("start"));
    Gestures::OnTouchDown.Add(Recorder("down"));
    Gestures::OnTouchUp.Add(Recorder("up"));
  }

  // Only x is recorded, rounded to a whole number, so the tests tell touches apart by x. The
  // lambda keeps the name as a bare pointer, so pass string literals, not the buffer of a
  // temporary string.
  Action<const Gesture&> Recorder(const char* name) {
    return
        [this, name](const Gesture& gesture) { heard.push_back(fmt::format("{} {:.0f}", name, gesture.position.x)); };
  }

  std::vector<std::string> heard;
};

TEST_F(GestureTest, AHeldTouchReportsEveryFrameUntilFocusIsLost) {
  Finger::Down({1, 0});
  RunFrames(2);
  Finger::Move({2, 0});
  // Losing focus ends the touch with an up at its last place, x 2, instead of leaving it held.
  Input::ReleaseAll();
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("start 1", "down 1", "down 1", "down 2", "up 2"));
}

TEST_F(GestureTest, WhereATouchBeginsDecidesWhetherItIsTheInterfaces) {
  Tile(Board(), {100, 100});
  // This drag begins on the tile, so nothing of it is heard, even once it has left the tile. The
  // next one begins on open ground and is reported to its end, although it ends on the tile.
  Finger::Drag({100, 100}, {500, 100});
  Finger::Drag({500, 100}, {100, 100});
  EXPECT_THAT(heard, ElementsAre("start 500", "down 100", "up 100"));
}

TEST_F(GestureTest, AFingerHeldOnACoverThatGoesIsTheWorldsFromThenOnButOneOnAButtonNeverIs) {
  GameObject& board = Board();
  GameObject& cover = Tile(board, {100, 100});
  GameObject& button = Tile(board, {300, 100});
  button.Add<Button>();
  Tile(board, {500, 100});
  GameObject& panel = Tile(board, {500, 100});
  Tile(board, {700, 100});
  GameObject& doomed = Tile(board, {700, 100});
  doomed.Add<Button>();

  Finger::Down({100, 100}, 0);
  Finger::Down({300, 100}, 1);
  // When a cover goes but a picture of the interface is still under the finger, the finger stays the interface's.
  Finger::Down({500, 100}, 2);
  // Nor does a button that is destroyed, and the finger then slides off what lay under it, give the finger away.
  Finger::Down({700, 100}, 3);
  RunFrame();
  // Only finger 0 is left with nothing of the interface under it and no button in its past, so it
  // alone begins a gesture here, as a fresh start at 100. Fingers 1 to 3 stay silent right through
  // their ups.
  for (GameObject* gone : {&cover, &button, &panel}) gone->SetActive(false);
  Destroy(doomed);
  Finger::Move({900, 100}, 3);
  RunFrame();
  Finger::Up({100, 100}, 0);
  Finger::Up({300, 100}, 1);
  Finger::Up({500, 100}, 2);
  Finger::Up({900, 100}, 3);
  EXPECT_THAT(heard, ElementsAre("start 100", "down 100", "up 100"));
}

TEST_F(GestureTest, TheNewestFingerLeads) {
  Finger::Down({1, 0}, 0);
  // The lead passes as an up followed by a start, so a listener follows one touch at a time. When
  // finger 1 lifts, finger 0 is still down and starts anew at its own x.
  Finger::Down({2, 0}, 1);
  RunFrame();
  Finger::Up({2, 0}, 1);
  Finger::Up({1, 0}, 0);
  EXPECT_THAT(heard, ElementsAre("start 1", "up 1", "start 2", "down 2", "up 2", "start 1", "up 1"));
}

TEST(Input, APressPicksTheColliderUnderItUnlessTheInterfaceIsInTheWay) {
  struct Counter : Component {
    void OnPointerPick() override { ++picks; }
    int picks = 0;
  };
  GameObject::Create("Camera").Add<Camera>();
  GameObject& box = GameObject::Create("Box").transform.SetPosition({0, 0, 10}).gameObject;
  box.Add<BoxCollider>();
  const Counter& counter = box.Add<Counter>();

  // The box lies straight ahead, so the tap in the middle of the screen picks it. The tap near the
  // corner misses it, and the last one is stopped by the tile, which leaves one pick.
  Finger::Tap(Screen::Size() / 2.f);
  Finger::Tap({10, 10});
  Tile(Board(), Screen::Size() / 2.f);
  Finger::Tap(Screen::Size() / 2.f);
  EXPECT_EQ(counter.picks, 1);
}

}  // namespace
