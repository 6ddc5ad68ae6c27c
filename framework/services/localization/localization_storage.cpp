#include "framework/services/localization/localization_storage.h"

#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/settings/awake_static.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/localization/languages.h"

namespace Lumo::Localization {

using Languages::Language;

namespace {

bool Find(const LocalizationStorage::Sounds& sounds, std::string_view name, AudioClipPtr& result) {
  const auto found = sounds.find(Utils::ToLower(name));
  result = found == sounds.end() ? nullptr : found->second;
  return result != nullptr;
}

}  // namespace

void LocalizationStorage::AddSound(AudioClipPtr clip, Sounds& list) {
  if (list.try_emplace(Utils::ToLower(clip->Name()), clip).second) return;
  LumoDebugExtensions::Exception(LumoDebug::Localization, fmt::format("Can't add sound [{}]", clip->Name()),
                                 std::invalid_argument("There is a clip of that name already"));
}

Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, AudioClipPtr& result) const {
  return Find(language_sounds, name, result);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, AudioClipPtr& result) const {
  return Find(nonlanguage_sounds, name, result) || nonlanguage_sounds.empty();
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  loaded_lang = lang;
  if (lang == Language::None) return;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded.Invoke(lang);
}

LocalizationResources::LocalizationResources() {
  for (const AudioClipPtr& clip : AudioClip::LoadAll(std::string(nonlanguage_path))) AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required_lang) {
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
  LumoDebugExtensions::Error(LumoDebug::Localization,
                             fmt::format("Language are not available for project {}", NameOf(required_lang)));
  SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
  language_sounds.clear();
  const auto clips = AudioClip::LoadAll(fmt::format("{}{}/", multilanguage_path, NameOf(required_lang)));
  LumoDebugExtensions::Log(LumoDebug::Localization,
                           fmt::format("Initialization resources for {}", NameOf(required_lang)));
  for (const AudioClipPtr& clip : clips) AddSound(clip, language_sounds);
  SetReadyLanguage(required_lang, true);
}

void InitLocalization::Init() {
  AwakeStatic::Done();
  if (LumoSettings::Settings().asset_bundle_storage_enabled) {
    LocalizationManager::Initialize(std::make_unique<AssetBundles::LocalizationBundles>(), Language::None);
  } else {
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Language::None);
  }
}

}  // namespace Lumo::Localization
