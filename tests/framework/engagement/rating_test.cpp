/*
 * Plays the rating dialog through its stars, rate button and close button, and checks the counters
 * in the preferences, the outcome told to listeners and the launches of the store's review. The
 * fixture registers a small dialog with three stars and boots; Ask() then shows it and Do() plays
 * a script of presses and waits. A showing ends as closed, negative or positive, and those counts
 * decide whether another may follow.
 */
#include "engine/ui/button.h"
#include "framework/engagement/rating/rate_me_base_offer.h"
#include "framework/engagement/rating/rate_me_module.h"
#include "framework/engagement/rating/rate_me_widgets.h"
#include "platform/preferences.h"
#include "platform/services/store.h"
#include "tests/framework/services/services_fixture.h"

namespace {

using namespace RateMePlugin;
using Platform::Preferences::GetInt;
using testing::ElementsAre;

class Rating : public ServicesTest {
 protected:
  Rating() {
    Ship("RateMeModuleRes/rateme_English.ogg", Recording(1.f));
    Resources::Register("RateMeModuleRes/RateMeCanvas", Template{"RateMeCanvas", BuildDialog});
    RateMeModule::OnCloseDialogue.Add([this](bool positive) { outcomes.push_back(positive); });
    Boot();
  }

  /// Three stars, of which the last is good.
  static void BuildDialog(GameObject& root) {
    root.Add<Image>();
    root.Add<PanelScript>(PanelScript::Setup{});
    for (int number = 1; number <= 3; ++number) {
      GameObject& star = root.CreateChild(std::to_string(number));
      star.Add<Image>().rectTransform.SetAnchoredPosition({100.f * static_cast<float>(number), 0.f});
      // Only the third star is positive, so 1 and 2 lead to a negative answer.
      star.Add<StarScript>(StarScript::Setup{.positive = number == 3});
    }
    GameObject& rate = root.CreateChild("Rate");
    rate.Add<Button>();
    rate.Add<RateButtonScript>(RateButtonScript::Setup{});
    root.CreateChild("Close").Add<CloseButton>();
  }

  /// A digit is a star, 'r' the rate button, 'x' the close button and '.' a wait of 0.6 s.
  static void Do(std::string_view steps) {
    for (const char step : steps) {
      if (step == '.') {
        RunSeconds(0.6f);
      } else if (step == 'r') {
        // Hidden controls are searched too, so a script can press one that the dialog does not
        // show at that moment and prove that it has no effect.
        FindComponent<RateButtonScript>(Include::Inactive)->OnPointerClick({});
      } else if (step == 'x') {
        FindComponent<CloseButton>(Include::Inactive)->OnPointerClick({});
      } else {
        // '1' becomes index 0. A digit above the number of stars makes at() throw.
        FindComponents<StarScript>(Include::Inactive).at(step - '1')->OnPointerDown({});
      }
    }
  }

  // The first argument shows the dialog, or takes it down when false. The return value tells
  // whether it was shown.
  static bool Ask() { return RateMeModule::ShowDialogue(true, false, false); }

  // Replaced before the constructor's body runs, and so before Boot().
  Platform::LocalAppReview& store = Platform::AppReview::Replace<Platform::LocalAppReview>();
  std::vector<bool> outcomes;
};

struct Showing {
  const char* steps;
  int closed;
  int negative;
  int positive;
  /// How many such showings there can be.
  int limit;
};

class Answers : public Rating, public testing::WithParamInterface<Showing> {};

TEST_P(Answers, EachShowingCountsOnceUpToTheLimit) {
  const auto [steps, closed, negative, positive, limit] = GetParam();
  // With no interval the next showing may follow at once; otherwise Ask() would refuse it for
  // about a minute.
  RateMeModule::SetInterval(0.f);
  for (int showing = 1; showing <= limit; ++showing) {
    ASSERT_TRUE(Ask());
    Do(steps);
    RunSeconds(2.f);
    EXPECT_FALSE(RateMeModule::IsVisible());
    EXPECT_FALSE(FindComponent<PanelScript>());
  }
  EXPECT_FALSE(Ask());

  // Reads the preferences again from where they are stored, so the counts are shown to have been
  // saved and not just held in memory.
  Platform::Preferences::Reload();
  EXPECT_EQ(GetInt("RateMeModule:closed"), closed * limit);
  EXPECT_EQ(GetInt("RateMeModule:negative"), negative * limit);
  EXPECT_EQ(GetInt("RateMeModule:positive"), positive * limit);
  EXPECT_EQ(store.launches, positive);
  EXPECT_EQ(outcomes, std::vector<bool>(limit, positive == 1));
}

// In "rxx3" the rate button does nothing without a star, the first close counts, and the second
// close and the late star are ignored. In "3.2..r" the good star is taken back after 0.6 s, before
// it is acted on, so the answer is negative. A good star left alone, closed on or confirmed gives
// one positive answer, which a later star cannot change.
INSTANTIATE_TEST_SUITE_P(Rating, Answers,
                         testing::Values(Showing{"rxx3", 1, 0, 0, 3}, Showing{"2x", 1, 0, 0, 3},
                                         Showing{"1rrx", 0, 1, 0, 2}, Showing{"3.2..r", 0, 1, 0, 2},
                                         Showing{"3", 0, 0, 1, 1}, Showing{"3xx", 0, 0, 1, 1},
                                         Showing{"3r1rx", 0, 0, 1, 1}));

TEST_F(Rating, AStarLightsThoseToItsLeftAndTheNextShowingStartsDark) {
  const auto lit = [] {
    std::vector<bool> stars;
    for (const auto star : FindComponents<StarScript>())
      stars.push_back(star->gameObject.Get<Image>()->GetColor().a == 1.f);
    return stars;
  };
  ASSERT_TRUE(Ask());
  // Choosing 2 after 3 must darken the third star again.
  Do("32");
  EXPECT_THAT(lit(), ElementsAre(true, true, false));

  Do("3");
  // Taken down while the good star is still waiting to be acted on. The interval holds here: after
  // 59 s another showing is refused, after 61 s it is allowed.
  RateMeModule::ShowDialogue(false, false, false);
  RunSeconds(59.f);
  EXPECT_EQ(store.launches, 0) << "a dialog that was taken down rates nothing";
  EXPECT_FALSE(Ask());
  RunSeconds(2.f);
  ASSERT_TRUE(Ask());
  EXPECT_THAT(lit(), ElementsAre(false, false, false));
}

TEST_F(Rating, ItNeedsTheNetworkUnlessForcedAndAMobileDeviceAlways) {
  GoOffline();
  EXPECT_FALSE(Ask());
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, true));
  Platform::Device().platform = Platform::RuntimePlatform::LinuxPlayer;
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, true));
}

TEST_F(Rating, TextAndVoiceFallBackToEnglish) {
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(RateMeModule::GetLocalisedText(), "");
  EXPECT_TRUE(log.TakeError("RateMeText not found in Resources/RateMeModuleRes/ directory."));

  // The name may be followed by a colon, a bar or a space, and the first matching line wins, so
  // "Russian:No" is never reached. A line with the name alone gives an empty text without falling
  // back to English.
  const std::pair<const char*, const char*> cases[] = {{"English:Stars?\nRussian|Звёзды?\nRussian:No", "Звёзды?"},
                                                       {"German:Sterne?\nEnglish Stars?\n", "Stars?"},
                                                       {"English:Stars?\nRussian", ""},
                                                       {"German:Sterne?", ""}};
  for (const auto& [table, text] : cases) {
    Ship("RateMeModuleRes/RateMeText.txt", table);
    EXPECT_EQ(RateMeModule::GetLocalisedText(), text) << table;
  }
  // Only the last table, with neither language, reports an error. The exchange also empties the
  // log, which must be empty when the test ends.
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("RateMeText have no text for English language."));

  EXPECT_EQ(RateMeModule::GetLocalisedAudio()->Name(), "rateme_English");
  EXPECT_TRUE(log.TakeError("Sound rateme_Russian not found"));
}

TEST_F(Rating, TheHiddenMenuSaysWhyThereIsNoOffer) {
  struct Offer final : RataMeBaseOffer {
    Lumo::SceneNames ScenesList() const override { return {"Game"}; }
    std::string OfferScene() const override { return "NoSuchScene"; }
  };
  std::string lines;
  // Lines are appended, so the string collects the state before and after the registration. The
  // offer registered names a scene that this test never adds.
  RataMeBaseOffer::AddRateMeInfoToHiddenMenu(lines);
  RataMeBaseOffer::Register<Offer>();
  RataMeBaseOffer::AddRateMeInfoToHiddenMenu(lines);
  EXPECT_EQ(lines, "Rate Me is <b>not defined!</b>\nRate Me is <b>disabled!</b>\n");
}

}  // namespace
