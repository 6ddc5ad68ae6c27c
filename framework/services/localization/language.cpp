/*
 * Ties each `Language` to its name through one table, which `NameOf` searches by value; `Parse`
 * goes the other way, from name to member.
 */
#include "framework/services/localization/language.h"

namespace Languages {

// A new member needs a row here, or `NameOf` answers "Unknown" for it. The table is static, so the
// span outlives the call.
std::span<const Lumo::EnumName<Language>> EnumNames(Language) {
  using enum Language;
  static constexpr Lumo::EnumName<Language> names[] = {
      {None, "None"},
      {Arabic, "Arabic"},
      {Basque, "Basque"},
      {Belarusian, "Belarusian"},
      {Bulgarian, "Bulgarian"},
      {Catalan, "Catalan"},
      {Chinese, "Chinese"},
      {Czech, "Czech"},
      {Danish, "Danish"},
      {Dutch, "Dutch"},
      {English, "English"},
      {Estonian, "Estonian"},
      {Faroese, "Faroese"},
      {Finnish, "Finnish"},
      {French, "French"},
      {German, "German"},
      {Greek, "Greek"},
      {Hebrew, "Hebrew"},
      {Hungarian, "Hungarian"},
      {Icelandic, "Icelandic"},
      {Indonesian, "Indonesian"},
      {Italian, "Italian"},
      {Japanese, "Japanese"},
      {Korean, "Korean"},
      {Latvian, "Latvian"},
      {Lithuanian, "Lithuanian"},
      {Norwegian, "Norwegian"},
      {Polish, "Polish"},
      {Portuguese, "Portuguese"},
      {Romanian, "Romanian"},
      {Russian, "Russian"},
      {SerboCroatian, "SerboCroatian"},
      {Slovak, "Slovak"},
      {Slovenian, "Slovenian"},
      {Spanish, "Spanish"},
      {Swedish, "Swedish"},
      {Thai, "Thai"},
      {Turkish, "Turkish"},
      {Ukrainian, "Ukrainian"},
      {Vietnamese, "Vietnamese"},
      {Hindi, "Hindi"},
      {Filipino, "Filipino"},
      {Kazakh, "Kazakh"},
      {Taiwanese, "Taiwanese"},
  };
  return names;
}

// Searches by value, as a language's number is not its row: Hindi is 50 but stands at index 40,
// because 40 to 49 are unused. The view points to a literal and stays valid.
std::string_view NameOf(Language language) {
  const auto names = EnumNames(language);
  const auto found = std::ranges::find(names, language, &Lumo::EnumName<Language>::value);
  return found == names.end() ? "Unknown" : found->name;
}

// `fallback` is what a caller gets for a name that matches nothing. With the default, `None`
// serves as the sign of an unknown name.
Language Parse(std::string_view name, Language fallback) { return Lumo::Utils::ToEnum(name, fallback); }

}  // namespace Languages
