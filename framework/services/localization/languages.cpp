/*
 * Answers questions about the project's languages and picks one for the player. `DetectLanguage`
 * joins the parts: it tries the saved choice, then the device's language, then a related one, then
 * the main one. The lists come from `LumoSettings`, while the language in force belongs to
 * `LocalizationManager`, to which getting and setting are passed on.
 */
#include "framework/services/localization/languages.h"

#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/settings/lumo_settings.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace Languages {

using namespace Lumo;
using Platform::SystemLanguage;

const std::vector<Language>& AvailableLanguages() { return LumoSettings::Settings().available_languages; }

bool IsAvailable(Language lang) { return std::ranges::count(AvailableLanguages(), lang) > 0; }

// With English and Russian listed, Russian gives 1 and French gives -1. `None` gives -1 even if it
// is listed.
int IndexOfLocalStorage(Language lang) {
  const std::vector<Language>& local = LumoSettings::Settings().localized_local_storage;
  const auto found = std::ranges::find(local, lang);
  return lang == Language::None || found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

Language GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string_view GetLanguageName() { return NameOf(GetLanguage()); }

void SetLanguage(Language lang) {
  LumoDebugExtensions::Log(LumoDebug::Localization, fmt::format("SetLanguage: {}", NameOf(lang)));
  LocalizationManager::SetLanguage(lang);
}

// `Parse` ignores case, so the name is compared again: "french" is parsed as French but differs
// from "French" and changes nothing.
void SetLanguageByName(std::string_view lname) {
  const Language lang = Parse(lname);
  if (NameOf(lang) == lname && IsAvailable(lang)) SetLanguage(lang);
}

// Stores the number that `DetectLanguage` reads back, so renumbering `Language` would change the
// meaning of saved choices.
void SaveSetting(Language lang) {
  Platform::Preferences::SetInt(settings_lang_pref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

Language DetectLanguage(bool checkAvailable) {
  const auto saved = static_cast<Language>(Platform::Preferences::GetInt(settings_lang_pref));
  // A saved language that the project no longer offers is ignored, whatever `checkAvailable` says.
  if (saved != Language::None && IsAvailable(saved)) return saved;
  const Language device = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(device)) return device;
  // For a Ukrainian device, a project with English and Russian gives Russian, and one with English
  // and French gives English.
  const Language related = GetOverrideLanguage(device);
  return IsAvailable(related) ? related : GetMainLanguage();
}

Language GetSystemLanguage() {
  const Language lang = GetOSLanguage();
  LumoDebugExtensions::Log(LumoDebug::Localization, fmt::format("Device language is {}", NameOf(lang)));
  return lang;
}

Language GetOSLanguage() {
  const Platform::DeviceProfile& device = Platform::Device();
  if (device.language == SystemLanguage::Unknown && device.platform == Platform::RuntimePlatform::Android) {
    return Parse(device.languageName, Language::English);
  }
  return FinlterNotSupported(device.language);
}

// The test for an empty list also keeps `front()` from being called on one.
Language GetMainLanguage() {
  const bool isEnglish = AvailableLanguages().empty() || IsAvailable(Language::English);
  return isEnglish ? Language::English : AvailableLanguages().front();
}

// Goes round the list: after the last language comes the first. A current language that is not
// listed, as with an empty list, is returned unchanged.
Language GetNextLanguage() {
  const Language current = GetLanguage();
  const std::vector<Language>& languages = AvailableLanguages();
  auto found = std::ranges::find(languages, current);
  if (found == languages.end()) return current;
  return ++found == languages.end() ? languages.front() : *found;
}

Language GetOverrideLanguage(Language target) {
  using enum Language;
  return target == Belarusian || target == Latvian || target == Lithuanian || target == Ukrainian ? Russian : target;
}

Language FinlterNotSupported(SystemLanguage device_language) {
  switch (device_language) {
    case SystemLanguage::Catalan: return Language::Spanish;
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return Language::Chinese;
    // Relies on both enums sharing their numbers; a `Language` member moved out of step would turn
    // one device language into another.
    default: return static_cast<Language>(device_language);
  }
}

// Looks at the device's language, not at the one the player has chosen.
bool IsMuslim() {
  using enum Language;
  const Language lang = GetOSLanguage();
  return lang == Arabic || lang == Indonesian || lang == Turkish || lang == Kazakh;
}

}  // namespace Languages
