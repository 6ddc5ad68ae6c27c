#include <gmock/gmock.h>

#include <set>

#include "engine/scene/resources.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/localization/localization_text.h"

namespace {

using Languages::Language;

std::set<std::string> ShippedKeys(Language language) {
  const Lumo::LumoSettingsData& settings = Lumo::LumoSettings::Settings();
  const std::string file = Resources::Read(settings.localized_text_path.PathResource(language, true, false)).value();
  const auto table = Lumo::Localization::LocalizationText::TryParse(file, settings.locale_text_format, {}).value();
  std::set<std::string> keys;
  for (const auto& [key, text] : table.data) {
    EXPECT_TRUE(keys.insert(key).second) << key << " is there twice in " << NameOf(language);
    EXPECT_NE(text, "") << key << " has no text in " << NameOf(language);
  }
  return keys;
}

TEST(LanguageTables, EnglishAndRussianHaveTheSameKeys) {
  EXPECT_EQ(ShippedKeys(Language::English), ShippedKeys(Language::Russian));
}

}  // namespace
