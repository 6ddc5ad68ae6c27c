#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/settings/lumo_settings.h"

/// Every language that the settings offer or keep inside the application, in their order: each must have its voices,
/// its table, its flag and its rate dialog's text and clip. For a suite's values:
/// `testing::ValuesIn(ShippedLanguages())` with `LanguageName` as the test's name.
inline std::vector<Languages::Language> ShippedLanguages() {
  const Lumo::LumoSettingsData& settings = Lumo::LumoSettings::Settings();
  std::vector<Languages::Language> languages = settings.available_languages;
  for (const Languages::Language language : settings.localized_local_storage) {
    if (std::ranges::find(languages, language) == languages.end()) languages.push_back(language);
  }
  return languages;
}

inline std::string LanguageName(const testing::TestParamInfo<Languages::Language>& info) {
  return std::string(NameOf(info.param));
}
