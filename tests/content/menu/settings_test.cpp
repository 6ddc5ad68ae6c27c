/*
 * Lays out the settings controls for different numbers of languages and measures where the flags
 * end up, then checks which flags the settings offer. The layout test sets the offered languages,
 * builds the controls on a new board, runs a frame and compares screen rectangles by means of
 * Holds and Overlap. Both tests overwrite the list in the shared settings object, so neither
 * relies on what was there before.
 */
#include "content/menu/settings.h"

#include "content/interface/kit.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/localization/lang_button.h"
#include "tests/engine/ui/board.h"
#include "tests/support/log_capture.h"

namespace Content::Ui {
namespace {

using Languages::Language;

/// In screen pixels.
Rect OnScreen(GameObject& object) {
  // Maps just two opposite corners, which describes the rectangle as long as the object is not
  // rotated.
  const RectTransform& rect = RectTransform::Of(object);
  const Vec2 low(rect.transform.TransformPoint(Vec3(rect.LocalRect().position, 0.f)));
  const Vec2 high(rect.transform.TransformPoint(Vec3(rect.LocalRect().Max(), 0.f)));
  return {low, high - low};
}

bool Holds(const Rect& outer, const Rect& inner) {
  // Lets rounding push an edge out by a hundredth of a pixel.
  constexpr float kSlack = 0.01f;
  return glm::all(glm::greaterThanEqual(inner.position, outer.position - kSlack)) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max() + kSlack));
}

bool Overlap(const Rect& first, const Rect& second) {
  // Neighbours that merely touch do not overlap: with edges at 0 to 10 and 10 to 20, the test 10 +
  // 0.01 < 10 fails.
  constexpr float kSlack = 0.01f;
  return glm::all(glm::lessThan(first.position + kSlack, second.Max())) &&
         glm::all(glm::lessThan(second.position + kSlack, first.Max()));
}

/// The first `count` languages, each with a flag of the kit.
std::vector<Icon::Flag> FlagsOf(std::size_t count) {
  std::vector<Icon::Flag> flags;
  for (const auto& [language, name] : EnumNames(Language{})) {
    // All get the same sprite, because the layout test cares only about their number. If the enum
    // had fewer than `count` languages the list would come out short, and the caller's check of
    // the toggle count would fail.
    if (language != Language::None && flags.size() < count) flags.push_back({language, Icon::kEnglishFlag});
  }
  return flags;
}

TEST(Settings, TheLanguagesWellFitsAsManyFlagsAsTheSettingsOffer) {
  Screen::SetSize(1280, 720);
  for (const std::size_t count : {1u, 2u, 3u, 4u, 7u, 20u}) {
    const std::vector<Icon::Flag> flags = FlagsOf(count);
    auto& offered = Lumo::LumoSettings::Settings().available_languages;
    offered.clear();
    for (const Icon::Flag& flag : flags) offered.push_back(flag.language);
    GameObject& board = Board();
    const Widget controls = AddSettingsControls(Widget(board), flags).root;
    RunFrame();

    const Rect well = OnScreen(controls.object.transform.Find("Languages")->gameObject);
    const std::vector<Ref<Lumo::Localization::LangToggle>> toggles = FindComponents<Lumo::Localization::LangToggle>();
    ASSERT_EQ(toggles.size(), count) << "not every one of " << count << " flags is shown";
    const float side = OnScreen(toggles.front()->gameObject).size.x;
    Rect all = OnScreen(toggles.front()->gameObject);
    for (auto toggle = toggles.begin(); toggle != toggles.end(); ++toggle) {
      const std::string where = fmt::format("{} of {} flags", NameOf((*toggle)->lang), count);
      const Rect place = OnScreen((*toggle)->gameObject);
      // One or two flags must be exactly 108 pixels wide. From three on they may have another
      // size, but it has to be the first one's.
      EXPECT_EQ(place.size.x, count <= 2 ? 108.f : side) << where << ": all are alike, and two keep the switches' size";
      EXPECT_TRUE(Holds(well, place)) << where << " sticks out of the well";
      EXPECT_TRUE(Holds(well, OnScreen((*toggle)->transform.Find("Tick")->gameObject))) << where << "'s tick";
      // Looks only at the toggles before this one, so each pair is compared once: 190 pairs for 20
      // flags.
      for (auto other = toggles.begin(); other != toggle; ++other)
        EXPECT_FALSE(Overlap(place, OnScreen((*other)->gameObject))) << where << " lies on another";
      // Grows `all` to the smallest rectangle around the flags visited so far.
      all = {glm::min(all.position, place.position),
             glm::max(all.Max(), place.Max()) - glm::min(all.position, place.position)};
    }
    // More than two share out the room: across the well, or from its top to its bottom.
    if (count > 2) {
      EXPECT_TRUE(all.size.x > 0.75f * well.size.x || all.size.y > 0.75f * well.size.y) << count;
    }
    // The next round searches for toggles without naming a board, so this round's must be gone by
    // then or they would be counted too.
    Destroy(board);
    RunFrame();
  }
}

TEST(Settings, OfferTheFlagsOfTheOfferedLanguagesInTheirOrderAndNameALanguageWithout) {
  Lumo::LumoSettings::Settings().available_languages = {Language::Russian, Language::Faroese, Language::English};
  const LogCapture log;
  // Faroese has no flag in the kit: it is dropped with a single error that names it, and the other
  // two keep their order.
  const std::vector<Icon::Flag> flags = OfferedFlags();
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[0].language, Language::Russian);
  EXPECT_EQ(flags[0].sprite, Icon::kRussianFlag);
  EXPECT_EQ(flags[1].language, Language::English);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(log.errors[0], testing::HasSubstr("Faroese"));
}

}  // namespace
}  // namespace Content::Ui
