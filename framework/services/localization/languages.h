#pragma once

#include <string_view>
#include <vector>

#include "framework/services/localization/language.h"
#include "framework/services/localization/localization_manager.h"
#include "platform/system_language.h"

/// Decides which language the player gets: the one chosen before, else the device's, else a fallback.
namespace Languages {

inline constexpr std::string_view settings_lang_pref = "CurrentLanguage";

inline Lumo::SafeEvent<Language>& OnLangChange = Lumo::LocalizationManager::OnLanguageLoaded;

const std::vector<Language>& AvailableLanguages();
bool IsAvailable(Language lang);
/// Among the languages that ship inside the application; -1 for any other.
int IndexOfLocalStorage(Language lang);
bool IsLocalStorage(Language lang);

/// The language in force.
Language GetLanguage();
std::string_view GetLanguageName();
void SetLanguage(Language lang);
/// Does nothing unless an available language has exactly that name.
void SetLanguageByName(std::string_view lname);
void SaveSetting(Language lang);

/// Without `checkAvailable` the device's language is answered even when the project does not offer it.
Language DetectLanguage(bool checkAvailable);
/// `GetOSLanguage`, with a log line.
Language GetSystemLanguage();
/// On a device that is not Android and names no language, a number that is no member.
Language GetOSLanguage();
/// The last resort.
Language GetMainLanguage();
Language GetNextLanguage();
/// Russian for the languages whose speakers are offered it in place of their own.
Language GetOverrideLanguage(Language target);
Language FinlterNotSupported(Platform::SystemLanguage device_language);
bool IsMuslim();

}  // namespace Languages
