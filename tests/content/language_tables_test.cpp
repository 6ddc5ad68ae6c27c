/*
 * Checks, for each language that ShippedLanguages() gives, that the player finds a full set of
 * content in it: the same keys as in the main language's table, the rate dialog's text and voice,
 * and a flag to pick it by. The fixture writes the language to the preferences before a test's
 * body runs, so code that asks for the current language finds the one under test. The comparison
 * of tables passes the language explicitly instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "content/interface/icons.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "framework/engagement/rating/rate_me_module.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_text.h"
#include "platform/preferences.h"
#include "tests/support/log_capture.h"
#include "tests/support/shipped_languages.h"

namespace {

using Languages::Language;
using testing::IsEmpty;

// A table that is absent or unreadable is reported here and gives an empty set, so the caller's
// comparison then lists the whole other table as well.
std::set<std::string> ShippedKeys(Language language) {
  const Lumo::LumoSettingsData& settings = Lumo::LumoSettings::Settings();
  const std::optional<std::string> file =
      Resources::Read(settings.localized_text_path.PathResource(language, true, false));
  if (!file) {
    ADD_FAILURE() << NameOf(language) << " has no table";
    return {};
  }
  const auto table = Lumo::Localization::LocalizationText::TryParse(*file, settings.locale_text_format, {});
  if (!table) {
    ADD_FAILURE() << "the table of " << NameOf(language) << " cannot be read";
    return {};
  }
  std::set<std::string> keys;
  for (const auto& [key, text] : table->data) {
    EXPECT_TRUE(keys.insert(key).second) << key << " is there twice in " << NameOf(language);
    EXPECT_NE(text, "") << key << " has no text in " << NameOf(language);
  }
  return keys;
}

std::vector<std::string> Missing(const std::set<std::string>& wanted, const std::set<std::string>& found) {
  std::vector<std::string> missing;
  // set_difference needs both ranges sorted, which std::set guarantees. It looks one way only: {a,
  // b} against {b, c} gives just a, so callers ask in both directions.
  std::ranges::set_difference(wanted, found, std::back_inserter(missing));
  return missing;
}

class ShippedLanguage : public testing::TestWithParam<Language> {
 protected:
  ShippedLanguage() { Platform::Preferences::SetInt("CurrentLanguage", static_cast<int>(GetParam())); }

  LogCapture log;
};

TEST_P(ShippedLanguage, HasEveryKeyOfTheMainLanguagesTableAndNoOther) {
  const std::set<std::string> main = ShippedKeys(Languages::GetMainLanguage());
  const std::set<std::string> own = ShippedKeys(GetParam());
  EXPECT_THAT(Missing(main, own), IsEmpty()) << "missing in the table of " << NameOf(GetParam());
  EXPECT_THAT(Missing(own, main), IsEmpty()) << "only in the table of " << NameOf(GetParam());
}

TEST_P(ShippedLanguage, HasTheRateDialogsWordsAndVoice) {
  ASSERT_EQ(Languages::GetLanguage(), GetParam());
  const AudioClipPtr voice = RateMePlugin::RateMeModule::GetLocalisedAudio();
  // A null voice becomes an empty name, which fails the comparison instead of being dereferenced.
  EXPECT_EQ(voice ? voice->Name() : "", "rateme_" + std::string(NameOf(GetParam())));
  const std::string text = RateMePlugin::RateMeModule::GetLocalisedText();
  EXPECT_NE(text, "");
  // A missing line falls back to English, so a real translation has to differ from the English
  // text. English is left out because it would be compared with itself.
  if (GetParam() != Language::English) {
    Platform::Preferences::SetInt("CurrentLanguage", static_cast<int>(Language::English));
    EXPECT_NE(text, RateMePlugin::RateMeModule::GetLocalisedText())
        << "the rate dialog's text has no line for " << NameOf(GetParam()) << ", and falls back to English";
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_P(ShippedLanguage, HasAFlagToBeChosenBy) {
  const auto flag = std::ranges::find(Content::Ui::Icon::kFlags, GetParam(), &Content::Ui::Icon::Flag::language);
  // Has to end the test on failure, as the next line dereferences the iterator.
  ASSERT_NE(flag, Content::Ui::Icon::kFlags.end()) << NameOf(GetParam()) << " has no flag in the kit's icons";
  EXPECT_TRUE(Sprite::Load(flag->sprite)) << flag->sprite;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, testing::ValuesIn(ShippedLanguages()), LanguageName);

}  // namespace
