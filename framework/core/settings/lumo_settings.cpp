#include "framework/core/settings/lumo_settings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/resources.h"
#include "framework/core/diagnostics/catched_exception.h"
#include "framework/core/settings/awake_static.h"
#include "framework/core/settings/const_settings.h"
#include "platform/log.h"

// Fields are stored under their own names and enumerations as numbers. A field that is left out keeps its default.

namespace Lumo::Audio {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AudioGroupSettings, isMusicLike, isSoloGroup, volume_multiplier)
}

namespace Lumo {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PathInfo, prefix, postfix)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    LumoSettingsData, android_policy_url, ios_policy_url, android_terms_url, ios_terms_url, click_btn_sound,
    audio_controller_debug, audio_standard_lang, audio_groups, scene_loader_debug, transition_duration,
    first_scene_name, video_player_scene_name, splash_video_path, transition_method, available_languages,
    localized_local_storage, locale_text_format, localized_text_path, asset_bundle_storage_enabled,
    global_bundle_storage_path, custom_global_assets_version, asssetbundle_pathes, hidden_menu_access_code,
    experimental_logic, portrait_orientation_only, static_awake_initialization, resized_capture_hotkey,
    locking_capture_aspects)

std::uint32_t LumoSettingsData::GlobalAssetsVersion() const {
  if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
  return custom_global_assets_version != 0 ? custom_global_assets_version : ConstSettings::GetVersionNumber();
}

std::string LumoSettingsData::GlobalAssetsVersionFolder() const {
  return custom_global_assets_version == PathInfo::without_version_folder ? "" : std::to_string(GlobalAssetsVersion());
}

namespace LumoSettings {
namespace {

std::optional<LumoSettingsData> container;

/// Longer fades than this leave the child before a dark screen.
constexpr float kLongestTransition = 5.f;

bool IsLanguage(Languages::Language language) {
  const auto names = Languages::EnumNames(language);
  return language != Languages::Language::None &&
         std::ranges::find(names, language, &EnumName<Languages::Language>::value) != names.end();
}

/// A value of the right type can still be one that the game cannot work with: such a field keeps its default.
template <class T>
void KeepUsable(T& field, const T& fallback, bool usable, std::string_view name) {
  if (usable) return;
  Log::Error("Read ProjectSettings: {} is out of range; the default is used", name);
  field = fallback;
}

void KeepLanguages(std::vector<Languages::Language>& languages, const std::vector<Languages::Language>& fallback,
                   std::string_view name) {
  const auto unknown =
      std::ranges::remove_if(languages, [](Languages::Language language) { return !IsLanguage(language); });
  if (!unknown.empty()) Log::Error("Read ProjectSettings: {} names an unknown language, which is left out", name);
  languages.erase(unknown.begin(), unknown.end());
  if (languages.empty() && !fallback.empty()) KeepUsable(languages, fallback, false, name);
}

void KeepUsable(LumoSettingsData& record) {
  const LumoSettingsData defaults;
  KeepUsable(record.audio_standard_lang, defaults.audio_standard_lang, IsLanguage(record.audio_standard_lang),
             "audio_standard_lang");
  // The framework's own widgets address the first three groups.
  const bool groups_usable = record.audio_groups.size() >= defaults.audio_groups.size() &&
                             std::ranges::all_of(record.audio_groups, [](const Audio::AudioGroupSettings& group) {
                               return std::isfinite(group.volume_multiplier) && group.volume_multiplier >= 0.f;
                             });
  KeepUsable(record.audio_groups, defaults.audio_groups, groups_usable, "audio_groups");
  KeepUsable(record.transition_duration, defaults.transition_duration,
             record.transition_duration >= 0.f && record.transition_duration <= kLongestTransition,
             "transition_duration");
  KeepUsable(record.first_scene_name, defaults.first_scene_name, !record.first_scene_name.empty(), "first_scene_name");
  KeepUsable(
      record.transition_method, defaults.transition_method,
      record.transition_method >= TransitionMethod::Default && record.transition_method <= TransitionMethod::None,
      "transition_method");
  KeepLanguages(record.available_languages, defaults.available_languages, "available_languages");
  KeepLanguages(record.localized_local_storage, defaults.localized_local_storage, "localized_local_storage");
  KeepUsable(record.locale_text_format, defaults.locale_text_format,
             record.locale_text_format <= TextFormat::XmlSeveralRoot, "locale_text_format");
}

LumoSettingsData Load() {
  LumoSettingsData record;
  if (const auto text = Resources::Read("ProjectSettings")) {
    Utils::Try("Read ProjectSettings", [&] { record = nlohmann::json::parse(*text).get<LumoSettingsData>(); });
    KeepUsable(record);
  } else {
    Log::Warning("There is no ProjectSettings; the default settings are used");
  }
  return record;
}

}  // namespace

LumoSettingsData& Settings() {
  if (!container) Init();
  return *container;
}

void Init() {
  container = Load();
  AwakeStatic::enabled = container->static_awake_initialization;
}

bool AllowedAssetBundles() { return Settings().asset_bundle_storage_enabled; }

}  // namespace LumoSettings
}  // namespace Lumo
