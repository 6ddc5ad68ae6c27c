/*
 * Tests of when the offer to rate the game steps in between two scenes, and of when it gives up
 * asking. The fixture boots the framework, registers the offer with the scene loader and then only
 * changes scenes; the name of the scene it lands in tells whether the dialog was put in the way.
 * Answers are given through the static handlers of the dialog's buttons, after which the
 * transition has to finish before the next scene can be checked. Limits are reached by storing
 * earlier answers in the preferences, and show up as warnings in the log.
 */
#include "framework/engagement/ads/ads_manager.h"
#include "framework/engagement/rating/rate_me_widgets.h"
#include "game/shell/scenes/rate_me_offer.h"
#include "platform/preferences.h"
#include "tests/framework/framework_fixture.h"

namespace {

using Lumo::SceneOfferBase;
using Loader = Lumo::SceneLoaderBase;
using RateMePlugin::CloseButton;
using RateMePlugin::RateButtonScript;
using RateMePlugin::StarScript;

constexpr std::string_view kLimitsWarning = "Rate me dialogue display limits exceeded";

class RateOffer : public FrameworkTest {
 protected:
  void SetUp() override {
    for (const char* scene : {"Game", "ShopGarage", "RateMeScene"}) AddScene(scene);
    Boot();
    // The offer is added only once an ads manager exists, which takes some frames after the boot.
    ASSERT_TRUE(RunUntil([] { return Lumo::AdsManager::Current() != nullptr; }));
    Loader::AddOffer(std::make_shared<RateMePlugin::RateMeOffer>());
  }

  /// Answers where a change of scene to `target` ends.
  static std::string Leave(std::string_view target) {
    SwitchTo(target);
    return Loader::GetCurrentSceneName();
  }

  /// Goes back and forth between the game and the garage until the dialog is met, and answers how many changes of
  /// scene that took.
  static int ChangesUntilAsked() {
    // Odd changes go to the game and even ones to the garage, so the dialog, which comes only on
    // leaving the game, is met at an even count. Twelve is twice the six that a fresh count needs;
    // 0 means it was not met at all.
    for (int change = 1; change <= 12; ++change) {
      if (Leave(change % 2 == 1 ? "Game" : "ShopGarage") == "RateMeScene") return change;
    }
    return 0;
  }

  int LimitWarnings() const {
    // Matching lines stay in the log, so this is the total since the test began and not since the
    // last call.
    return static_cast<int>(std::ranges::count_if(
        log.warnings, [](const std::string& line) { return line.find(kLimitsWarning) != std::string::npos; }));
  }
};

TEST_F(RateOffer, EveryChangeOfSceneCountsAndTheFifthOrLaterThatLeavesTheGameAsks) {
  // The fourth change leaves the game too, but comes too early. The fifth is enough by number but
  // enters the game, so the sixth is the first to meet both conditions.
  const std::pair<const char*, const char*> changes[] = {
      {"Game", "Game"}, {"ShopGarage", "ShopGarage"},  {"Game", "Game"}, {"MainMenu", "MainMenu"},
      {"Game", "Game"}, {"ShopGarage", "RateMeScene"},
  };
  for (const auto& [target, landing] : changes) EXPECT_EQ(Leave(target), landing) << "on the way to " << target;
  // The scene that was asked for is held back while the dialog shows, and closing the dialog leads
  // on to it.
  EXPECT_EQ(Loader::GetSuspendedSceneName(), "ShopGarage");

  CloseButton::OnClose();
  FinishTransition();
  EXPECT_EQ(Loader::GetCurrentSceneName(), "ShopGarage");

  // Within the interval nothing is counted, so the count begins again once it is over.
  for (int change = 1; change <= 6; ++change) EXPECT_NE(Leave(change % 2 == 1 ? "Game" : "ShopGarage"), "RateMeScene");
  // The six changes above would have been enough to ask again had they counted. After the interval
  // it takes a full six more.
  RunSeconds(SceneOfferBase::default_interval);
  EXPECT_EQ(ChangesUntilAsked(), 6);
  EXPECT_EQ(LimitWarnings(), 0);
}

// One way to use up the offer: the answers already stored under a key, one short of the limit, and
// the answer that completes them.
struct LastAnswer {
  const char* name;
  /// What earlier showings left in the preferences.
  const char* key;
  int stored;
  void (*answer)();
};

class RateOfferLimits : public RateOffer, public testing::WithParamInterface<LastAnswer> {};

TEST_P(RateOfferLimits, TheAnswerThatReachesALimitEndsTheAskingWithAWarningAtEachChance) {
  Platform::Preferences::SetInt(GetParam().key, GetParam().stored);
  // One short of the limit the dialog still comes, and at the usual sixth change.
  ASSERT_EQ(ChangesUntilAsked(), 6);
  GetParam().answer();
  FinishTransition();
  ASSERT_EQ(Loader::GetCurrentSceneName(), "ShopGarage");

  // The interval is waited out first, so that it cannot be what keeps the dialog away.
  RunSeconds(SceneOfferBase::default_interval);
  EXPECT_EQ(ChangesUntilAsked(), 0);
  // One warning for each of the twelve changes just tried.
  EXPECT_EQ(LimitWarnings(), 12);
}

INSTANTIATE_TEST_SUITE_P(RateOffer, RateOfferLimits,
                         testing::Values(LastAnswer{"ThirdClose", "RateMeModule:closed", 2,
                                                    [] { CloseButton::OnClose(); }},
                                         LastAnswer{"SecondLowRating", "RateMeModule:negative", 1,
                                                    [] {
                                                      // A low star is not an answer until the rate button
                                                      // is pressed, so both handlers are called.
                                                      StarScript::OnStarClicked(false, 0.f);
                                                      RateButtonScript::OnRateClicked();
                                                    }},
                                         LastAnswer{"GoodStarLeftAlone", "RateMeModule:positive", 0,
                                                    [] {
                                                      StarScript::OnStarClicked(true, 0.f);
                                                      // A good star needs no button: it counts by itself
                                                      // within this time.
                                                      RunSeconds(1.5f);
                                                    }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
