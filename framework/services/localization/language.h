#pragma once

#include <span>
#include <string_view>

#include "framework/core/utility/enum_names.h"

namespace Languages {

/// Numbered like the device's languages, with four of our own from 50 on. The numbers are stored in preferences and
/// settings, and the names serve as folder, bundle and file names.
// clang-format off
enum class Language {
  None = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian = 20, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian = 30, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  Hindi = 50, Filipino, Kazakh, Taiwanese
};
// clang-format on

std::span<const Lumo::EnumName<Language>> EnumNames(Language);
/// The member's name; "Unknown" for a number that is no member.
std::string_view NameOf(Language language);
/// The member of that name, whatever its case.
Language Parse(std::string_view name, Language fallback = Language::None);

}  // namespace Languages
