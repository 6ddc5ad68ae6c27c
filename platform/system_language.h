#pragma once

#include <string_view>

namespace Platform {

/// A device's language. The numbers are stored in preferences and settings.
// clang-format off
enum class SystemLanguage {
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian = 20, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian = 30, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified = 40, ChineseTraditional, Unknown
};
// clang-format on

struct LocaleLanguage {
  SystemLanguage language = SystemLanguage::Unknown;
  /// In English. Some languages that have no number have a name all the same.
  std::string_view name;
};

/// The language of a locale such as "ru_RU.UTF-8" or "zh-TW".
LocaleLanguage LanguageOfLocale(std::string_view locale);

}  // namespace Platform
