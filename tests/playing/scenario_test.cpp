#include "tools/playtest/scenario.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/math/random.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/preferences.h"
#include "tools/playtest/skills/driving.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The last line that the scenario prints.
std::string Verdict(std::vector<Run> runs) {
  testing::internal::CaptureStdout();
  const bool passed = Scenario("sample", std::move(runs)).Play({});
  std::string output = testing::internal::GetCapturedStdout();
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

TEST(Scenario, FailsWithALastLineThatSaysWhy) {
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
      {[](Player& child) { Application::Quit(), child.Wait(1.f); }, "the game has quit"},
      {[](Player&) { std::abort(); }, "crashed"},
  };
  for (const auto& [play, reason] : cases) {
    EXPECT_THAT(Verdict({{.play = play}}), testing::AllOf(StartsWith("FAILED"), HasSubstr(reason)));
  }
}

TEST(Scenario, WhatATapSavesIsThereInTheNextRunAndNothingElseIs) {
  static bool tapped = false;
  const auto tap = [](Player& child) {
    ShowInFront("Go").Add<Button>().OnClick.Add([] {
      tapped = true;
      Platform::Preferences::SetInt("taps", 1);
      Log::Error("an announced error");
    });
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
      if (drawingTakesAChance && child.GetGraphics()) Random::Value();
      Steer(child, 0.f);
      return false;
    });
  };
  // A small screen is drawn quickly.
  const auto prepare = [](Player::Setup& setup) {
    SkipTutorial(setup);
    setup.screen = {640, 360};
  };
  const ::Run steady{prepare, [&](Player& child) { drive(child, false); }};
  EXPECT_EQ(Outcomes(steady, false), Outcomes(steady, true));
  const ::Run meddling{prepare, [&](Player& child) { drive(child, true); }};
  EXPECT_NE(Outcomes(meddling, false), Outcomes(meddling, true));
}

}  // namespace
