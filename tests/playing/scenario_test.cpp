/*
 * Plays tiny scenarios made up on the spot and judges them by what they print, since a scenario's
 * last line is its verdict. Verdict and Outcomes capture the standard output around Play;
 * ShowInFront and PutBeforeCamera set up things on the screen or in the world for a run to tap or
 * look at. The plays may abort, exit or change static state, and the tests count on none of that
 * reaching the test's own process or the next run.
 */
#include "tools/playtest/scenario.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/math/random.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/preferences.h"
#include "tests/engine/render/props.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/screens.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The last line that the scenario prints.
std::string Verdict(std::vector<Run> runs) {
  testing::internal::CaptureStdout();
  const bool passed = Scenario("sample", std::move(runs)).Play({});
  std::string output = testing::internal::GetCapturedStdout();
  // Dropping the closing newline lets rfind find the one before the last line. With a single line
  // there is none, and npos + 1 wraps to 0, which takes the whole text.
  output.pop_back();
  const std::string verdict = output.substr(output.rfind('\n') + 1);
  EXPECT_THAT(verdict, StartsWith(passed ? "PASSED" : "FAILED"));
  return verdict;
}

/// What each run printed of its outcome.
std::vector<std::string> Outcomes(const Run& run, bool isDrawn) {
  testing::internal::CaptureStdout();
  EXPECT_TRUE(Scenario("sample", {run}).Play({.drawsEveryFrame = isDrawn}));
  std::istringstream output(testing::internal::GetCapturedStdout());
  std::vector<std::string> outcomes;
  for (std::string line; std::getline(output, line);) {
    // Lines without this word are ignored, so two runs may differ in them and still compare equal.
    if (line.find("outcome") != std::string::npos) outcomes.push_back(line);
  }
  return outcomes;
}

/// A picture in front of everything of the game's, in the middle of the screen.
GameObject& ShowInFront(const std::string& name) {
  GameObject& canvas = GameObject::Create("Front");
  KeepAcrossScenes(canvas);
  canvas.Add<Canvas>(RenderMode::ScreenSpaceOverlay, 1'000'000);
  canvas.Add<EventSystem>();
  GameObject& picture = canvas.CreateChild(name);
  picture.Add<Image>();
  return picture;
}

/// A square that faces the main camera from this far before it, and off the middle by the rest of `place`.
MeshRenderer& PutBeforeCamera(const std::string& name, Vec3 place, float size = 0.5f) {
  // The place is in the camera's own space: a z of 10 is ten units ahead and -10 is behind it.
  const Transform& eye = Camera::Main()->transform;
  MeshRenderer& square = AddSquare(eye.TransformPoint(place));
  square.gameObject.SetName(name);
  square.transform.SetRotation(eye.Rotation()).SetLocalScale(Vec3(size));
  return square;
}

TEST(Scenario, FailsWithALastLineThatSaysWhy) {
  // Plain function pointers suffice because no play captures anything; each is paired with a piece
  // of the verdict it must cause.
  const std::pair<void (*)(Player&), const char*> cases[] = {
      {[](Player& child) {
         child.WaitUntil(
             "pigs fly", [] { return false; }, 1.f);
       },
       "waiting until pigs fly"},
      {[](Player&) { Log::Error("two\nlines"); }, "unexpected error: two lines"},
      {[](Player&) { Resources::ReportMissing("clip", "Hello"); }, "Missing clip \"Hello\""},
      {[](Player& child) { child.ExpectError("never"); }, "expected an error line with \"never\""},
      {[](Player& child) { child.Tap("Nothing", 1.f); }, "\"Nothing\": it is not there"},
      {[](Player& child) { ShowInFront("Go").Add<Button>(), ShowInFront("Veil"), child.Tap("Go", 1.f); },
       "\"Veil\" is in the way"},
      {[](Player& child) {
         GameObject& button = ShowInFront("Go");
         button.Add<Button>();
         button.Get<Image>()->SetAlpha(0.f);
         child.Tap("Go", 1.f);
       },
       "\"Go\": it is see-through (alpha 0.00)"},
      {[](Player& child) {
         GameObject& button = ShowInFront("Go");
         button.Add<Button>();
         // Fades the canvas above and leaves the button opaque, so the reason has to name the
         // group.
         button.transform.Parent()->gameObject.Add<CanvasGroup>().SetAlpha(0.1f);
         child.Tap("Go", 1.f);
       },
       "\"Go\": the group \"Front\" above it is see-through"},
      {[](Player& child) {
         GameObject& button = ShowInFront("Go");
         button.Add<Button>();
         RectTransform::Of(button).SetAnchoredPosition({0.f, 2000.f});
         child.Tap("Go", 1.f);
       },
       "\"Go\": it is off the screen"},
      {[](Player& child) {
         // Half of it beyond the right edge, where a child cannot reach all of it.
         GameObject& button = ShowInFront("Go");
         button.Add<Button>();
         RectTransform::Of(button).SetAnchors({1.f, 0.5f}, {1.f, 0.5f}).SetSize({200.f, 200.f});
         LookInEveryShape(child, "edge");
       },
       "\"Go\" is on the screen in edge at 4x3"},
      {[](Player& child) {
         child.WaitForScene("MainMenu");
         PutBeforeCamera("Coin", {0.f, 0.f, 10.f});
         // Nearer and larger, the wall covers the coin fully: its size over its distance is 2 / 6
         // against 0.5 / 10.
         PutBeforeCamera("Wall", {0.f, 0.f, 6.f}, 2.f);
         child.Tap(GameObject::Find("Coin"), 1.f);
       },
       "\"Coin\": it is hidden behind \"Wall\""},
      {[](Player& child) {
         child.WaitForScene("MainMenu");
         child.Tap(PutBeforeCamera("Coin", {0.f, 0.f, -10.f}).gameObject, 1.f);
       },
       "\"Coin\": it is outside the camera's view"},
      {[](Player& child) {
         child.WaitForScene("MainMenu");
         MeshRenderer& coin = PutBeforeCamera("Coin", {0.f, 0.f, 10.f});
         coin.SetEnabled(false);
         child.Tap(coin.gameObject, 1.f);
       },
       "\"Coin\": none of its renderers is on"},
      {[](Player& child) { Application::Quit(), child.Wait(1.f); }, "the game has quit"},
      {[](Player&) { std::abort(); }, "crashed"},
      {[](Player& child) { child.ExpectError("never"), std::exit(EXIT_SUCCESS); },
       "ended before the scenario finished"},
  };
  // Abort and exit end the process that plays, yet the loop has to go on to the next case, and an
  // exit with success still has to count as a failure.
  for (const auto& [play, reason] : cases) {
    EXPECT_THAT(Verdict({{.play = play}}), testing::AllOf(StartsWith("FAILED"), HasSubstr(reason)));
  }
}

TEST(Scenario, WhatTheCameraDrawsInFrontOfEverythingElseIsSeen) {
  const auto look = [](Player& child) {
    child.WaitForScene("MainMenu");
    const auto expectSeen = [&child](GameObject& thing) {
      // An empty answer means seen. The message is built even then, hence value_or.
      const std::optional<std::string> why = Player::WhyUnseen(thing);
      child.Expect(!why, fmt::format("\"{}\" is seen, but {}", thing.Name(), why.value_or("")));
    };
    // Beside a wall, and in front of one.
    PutBeforeCamera("Wall", {-1.5f, 0.f, 6.f}, 1.f);
    expectSeen(PutBeforeCamera("Beside", {1.5f, 0.f, 10.f}).gameObject);
    PutBeforeCamera("Back", {0.f, 0.f, 14.f}, 3.f);
    expectSeen(PutBeforeCamera("Before", {0.f, 0.f, 10.f}).gameObject);
    // What blends fills no depth, so it hides nothing.
    MeshRenderer& glass = PutBeforeCamera("Glass", {0.f, 0.f, 5.f}, 3.f);
    glass.material = MakeMaterial({.blend = Blend::Alpha});
    expectSeen(*GameObject::Find("Before"));
  };
  EXPECT_THAT(Verdict({{.play = look}}), StartsWith("PASSED"));
}

TEST(Scenario, WhatATapSavesIsThereInTheNextRunAndNothingElseIs) {
  // The tap sets this in the first run, and the second must find it false again, as it would be in
  // a new process.
  static bool tapped = false;
  const auto tap = [](Player& child) {
    ShowInFront("Go").Add<Button>().OnClick.Add([] {
      tapped = true;
      Platform::Preferences::SetInt("taps", 1);
      Log::Error("an announced error");
    });
    // Announced before the tap, as an error that nobody expects fails the run.
    child.ExpectError("announced");
    child.Tap("Front/Go");
    child.Expect(tapped, "the button was clicked");
  };
  const auto look = [](Player& child) {
    child.Expect(!tapped, "the process is fresh");
    child.Expect(Platform::Preferences::GetInt("taps") == 1, "quitting saved the preferences");
  };
  EXPECT_THAT(Verdict({{.play = tap}, {.play = look}}), StartsWith("PASSED"));
}

TEST(Scenario, ADrawnRunEndsAsAnUndrawnOneUnlessDrawingChangesWhatHappens) {
  const auto drive = [](Player& child, bool drawingTakesAChance) {
    EnterGame(child);
    child.WaitAtMost(2.f, [&] {
      // Takes a number from the game's random sequence in the drawn run alone, which shifts the
      // later draws from it.
      if (drawingTakesAChance && child.GetGraphics()) Random::Value();
      Steer(child, 0.f);
      // Never true, so the wait lasts its full two seconds and serves to steer again and again.
      return false;
    });
  };
  // A small screen is drawn quickly.
  const auto prepare = [](Player::Setup& setup) {
    SkipTutorial(setup);
    setup.screen = {640, 360};
  };
  // The leading colons are needed: inside a test, plain Run names a member function of
  // testing::Test.
  const ::Run steady{prepare, [&](Player& child) { drive(child, false); }};
  EXPECT_EQ(Outcomes(steady, false), Outcomes(steady, true));
  const ::Run meddling{prepare, [&](Player& child) { drive(child, true); }};
  // Also proves that Outcomes finds something, since two empty lists would have passed the check
  // above.
  EXPECT_NE(Outcomes(meddling, false), Outcomes(meddling, true));
}

}  // namespace
