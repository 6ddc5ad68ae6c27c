/*
 * Holds the sound storage and the current text table, and answers lookups from them. The language
 * in force is the storage's, while the table is loaded separately: `InitLanguageText` notes the
 * wanted language and starts a loader, and `ResultLoadTextHandler` takes the result. The two can
 * therefore differ for a while. Lookups made too early give a default or null.
 */
#include "framework/services/localization/localization_manager.h"

#include "engine/scene/resources.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/loadable_lang_text.h"

namespace Lumo::LocalizationManager {

using Languages::Language;
using Localization::LocalizationStorage;
using Localization::LocalizationText;

namespace {

std::unique_ptr<LocalizationStorage> storage;
std::optional<LocalizationText> localization_text;
/// The language whose table was asked for last.
Language wantedTextLang = Language::None;

void ReportEarlyTry(std::string_view attempt, std::string_view name) {
  LumoDebugExtensions::Error(LumoDebug::Localization,
                             fmt::format("You try to {} [{}] early. {}", attempt, name, earlyTryMessage));
}

}  // namespace

void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
  // Stored before `InitLanguage` runs, so that anything this sets off can already reach the
  // storage.
  storage = std::move(storage_handler);
  if (target == Language::None) {
    storage->InitLanguage();
  } else {
    storage->InitLanguage(target);
  }
}

LocalizationStorage* Storage() { return storage.get(); }

// Points into the held table, whose contents the next loaded one replaces; don't keep references
// to its texts.
const LocalizationText* Table() { return localization_text ? &*localization_text : nullptr; }

Language LoadedTextLang() { return localization_text ? localization_text->loaded_lang : Language::None; }

void SetLanguage(Language lang) {
  if (storage) storage->InitLanguage(lang);
}

// Before `Initialize` this is a forecast from the saved choice and the device, and it may name a
// language the project does not offer.
Language GetLanguage() { return storage ? storage->GetLoadedLang() : Languages::DetectLanguage(false); }

std::string GetString(std::string_view key, std::string_view defValue) {
  if (localization_text) return localization_text->Get(key, defValue);
  // A project whose format is `none` never gets a table, so the default is returned there without
  // an error.
  if (LumoSettings::Settings().locale_text_format != TextFormat::none) ReportEarlyTry("get the string", key);
  return std::string(defValue);
}

AudioClipPtr GetSound(std::string_view name) {
  if (!storage) {
    ReportEarlyTry("get the AudioClip", name);
    return nullptr;
  }
  AudioClipPtr clip;
  if (!storage->TryGetSoundLang(name, clip) && !storage->TryGetSoundNonLang(name, clip)) {
    LumoDebugExtensions::Error(LumoDebug::Localization, fmt::format("Sound [{}] not found!", name));
  }
  // Tests the clip and not the search, so a name that was found with a null clip is reported too.
  if (!clip) Resources::ReportMissing("clip", name);
  return clip;
}

void AddSound(AudioClipPtr clip, bool multilanguage) {
  // Must come first, as the early report below asks the clip for its name.
  if (!clip) return LumoDebugExtensions::Error(LumoDebug::Localization, "You try to add the NULL AudioClip");
  if (!storage) return ReportEarlyTry("add the AudioClip", clip->Name());
  LocalizationStorage::AddSound(clip, multilanguage ? storage->language_sounds : storage->nonlanguage_sounds);
}

void InitLanguageText(Language lang) {
  const LumoSettingsData& settings = LumoSettings::Settings();
  // Set even when nothing needs loading. If French is loaded, German is on its way and French is
  // asked for again, no load starts, but the late German table is now dropped.
  wantedTextLang = lang;
  if (settings.locale_text_format == TextFormat::none || (localization_text && LoadedTextLang() == lang)) return;
  std::make_shared<Localization::LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                   &ResultLoadTextHandler, lang)
      ->LoadOnZeroScene();
}

void ResultLoadTextHandler(const std::optional<LocalizationText>& result, Language lang) {
  if (lang != wantedTextLang) return;
  if (result) {
    // `loaded_lang` is set after the copy, which would overwrite it; `InitLanguageText` relies on
    // it to skip a table already in place.
    localization_text = result;
    localization_text->loaded_lang = lang;
    return;
  }
  // A failure leaves the former table in use. If German fails and the main language is English,
  // English is fetched next; if that fails too, the comparison ends the chain.
  if (const Language main = Languages::GetMainLanguage(); lang != main) InitLanguageText(main);
  LumoDebugExtensions::Warning(LumoDebug::Localization, fmt::format("Text file for {} not found !", NameOf(lang)));
}

std::string_view FileExtension(TextFormat format) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: return ".xml";
    default: return "";
  }
}

}  // namespace Lumo::LocalizationManager
