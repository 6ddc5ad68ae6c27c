/*
 * Finds the language and English name of a locale by walking a fixed table from the top. The
 * locale is first cut to its language and region and given underscores for hyphens, then compared
 * with one code after another until one fits. The names point at string literals, so a result
 * stays valid for the whole run.
 */
#include "platform/system_language.h"

#include <algorithm>
#include <string>

namespace Platform {
namespace {

struct Entry {
  std::string_view code;
  SystemLanguage language;
  std::string_view name;
};

using enum SystemLanguage;

/// The first entry that a locale starts with counts.
constexpr Entry entries[] = {
    {"af", Afrikaans, "Afrikaans"},
    {"ar", Arabic, "Arabic"},
    {"be", Belarusian, "Belarusian"},
    {"bg", Bulgarian, "Bulgarian"},
    {"bs", SerboCroatian, "Bosnian"},
    {"ca", Catalan, "Catalan"},
    {"cs", Czech, "Czech"},
    {"da", Danish, "Danish"},
    {"de", German, "German"},
    {"el", Greek, "Greek"},
    {"en", English, "English"},
    {"es", Spanish, "Spanish"},
    {"et", Estonian, "Estonian"},
    {"eu", Basque, "Basque"},
    {"fi", Finnish, "Finnish"},
    {"fil", Unknown, "Filipino"},
    {"fo", Faroese, "Faroese"},
    {"fr", French, "French"},
    {"he", Hebrew, "Hebrew"},
    {"hi", Unknown, "Hindi"},
    {"hr", SerboCroatian, "Croatian"},
    {"hu", Hungarian, "Hungarian"},
    {"id", Indonesian, "Indonesian"},
    {"is", Icelandic, "Icelandic"},
    {"it", Italian, "Italian"},
    {"ja", Japanese, "Japanese"},
    {"kk", Unknown, "Kazakh"},
    {"ko", Korean, "Korean"},
    {"lt", Lithuanian, "Lithuanian"},
    {"lv", Latvian, "Latvian"},
    {"nb", Norwegian, "Norwegian"},
    {"nl", Dutch, "Dutch"},
    {"nn", Norwegian, "Norwegian"},
    {"no", Norwegian, "Norwegian"},
    {"pl", Polish, "Polish"},
    {"pt", Portuguese, "Portuguese"},
    {"ro", Romanian, "Romanian"},
    {"ru", Russian, "Russian"},
    {"sk", Slovak, "Slovak"},
    {"sl", Slovenian, "Slovenian"},
    {"sr", SerboCroatian, "Serbian"},
    {"sv", Swedish, "Swedish"},
    {"th", Thai, "Thai"},
    {"tl", Unknown, "Filipino"},
    {"tr", Turkish, "Turkish"},
    {"uk", Ukrainian, "Ukrainian"},
    {"vi", Vietnamese, "Vietnamese"},
    {"zh_CN", ChineseSimplified, "Chinese"},
    {"zh_HK", ChineseTraditional, "Chinese"},
    {"zh_TW", ChineseTraditional, "Chinese"},
    {"zh", Chinese, "Chinese"},
    {"C", English, "English"},
    {"POSIX", English, "English"},
};

}  // namespace

LocaleLanguage LanguageOfLocale(std::string_view locale) {
  // Cuts off an encoding or modifier, so that "ru_RU.UTF-8" leaves "ru_RU"; without such a mark
  // `substr` keeps the whole text.
  std::string tag(locale.substr(0, locale.find_first_of(".@:")));
  std::ranges::replace(tag, '-', '_');
  for (const Entry& entry : entries) {
    // The underscore keeps a short code from catching a longer one: "fil_PH" passes "fi" and stops
    // at "fil". "zh_TW" meets its own entry before plain "zh", which must stay below the regional
    // ones.
    if (tag == entry.code || tag.starts_with(std::string(entry.code) + '_')) return {entry.language, entry.name};
  }
  // An empty or unlisted locale gives `Unknown` and no name.
  return {};
}

}  // namespace Platform
