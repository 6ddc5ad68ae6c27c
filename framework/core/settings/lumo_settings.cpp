#include "framework/core/settings/lumo_settings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/resources.h"
#include "framework/core/settings/awake_static.h"
#include "framework/core/settings/const_settings.h"
#include "platform/json.h"
#include "platform/log.h"

// Fields are stored under their own names and enumerations as numbers. A field that is left out keeps its default, and
// so does one that cannot work, alone: the rest of the record is read all the same.

namespace Lumo {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PathInfo, prefix, postfix)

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

bool IsLanguage(Languages::Language language) {
  const auto names = Languages::EnumNames(language);
  return language != Languages::Language::None &&
         std::ranges::find(names, language, &EnumName<Languages::Language>::value) != names.end();
}

/// A value that cannot work keeps the field's default.
template <class T>
void KeepUsable(T& field, const T& fallback, bool usable, std::string_view name) {
  if (usable) return;
  Log::Error("Read ProjectSettings: {} is out of range; the default is used", name);
  field = fallback;
}

/// A field of another type keeps its default, and so does a number that does not fit it. `within` names the part of
/// the record that holds it, if any.
template <class T>
void ReadField(const nlohmann::json& record, const std::string& name, T& field, std::string_view within = {}) {
  const auto found = record.find(name);
  if (found == record.end()) return;
  try {
    field = Platform::Json::Get<T>(*found);
  } catch (const nlohmann::json::exception&) {
    Log::Error("Read ProjectSettings: {}{}{} is of another type; the default is used", within,
               within.empty() ? "" : ".", name);
  }
}

/// A group that is not a record reads as one with nothing in it, and so does a value of it that cannot work.
Audio::AudioGroupSettings ReadGroup(const nlohmann::json& stored, std::size_t index) {
  Audio::AudioGroupSettings group;
  const std::string name = fmt::format("audio_groups[{}]", index);
  if (!stored.is_object()) {
    Log::Error("Read ProjectSettings: {} is not a record; a plain group is used", name);
    return group;
  }
  ReadField(stored, "isMusicLike", group.isMusicLike, name);
  ReadField(stored, "isSoloGroup", group.isSoloGroup, name);
  ReadField(stored, "volume_multiplier", group.volume_multiplier, name);
  KeepUsable(group.volume_multiplier, Audio::AudioGroupSettings{}.volume_multiplier,
             std::isfinite(group.volume_multiplier) && group.volume_multiplier >= 0.f, name + ".volume_multiplier");
  return group;
}

/// Fewer groups than the framework addresses are allowed: the missing ones are made plain when first asked for.
void ReadGroups(const nlohmann::json& record, std::vector<Audio::AudioGroupSettings>& groups) {
  const auto found = record.find("audio_groups");
  if (found == record.end()) return;
  if (!found->is_array()) {
    Log::Error("Read ProjectSettings: audio_groups is not a list; the default is used");
    return;
  }
  groups.clear();
  for (const nlohmann::json& stored : *found) groups.push_back(ReadGroup(stored, groups.size()));
}

LumoSettingsData Read(const nlohmann::json& stored) {
  LumoSettingsData record;
  ReadField(stored, "android_policy_url", record.android_policy_url);
  ReadField(stored, "ios_policy_url", record.ios_policy_url);
  ReadField(stored, "android_terms_url", record.android_terms_url);
  ReadField(stored, "ios_terms_url", record.ios_terms_url);
  ReadField(stored, "click_btn_sound", record.click_btn_sound);
  ReadField(stored, "audio_controller_debug", record.audio_controller_debug);
  ReadField(stored, "audio_standard_lang", record.audio_standard_lang);
  ReadGroups(stored, record.audio_groups);
  ReadField(stored, "scene_loader_debug", record.scene_loader_debug);
  ReadField(stored, "transition_duration", record.transition_duration);
  ReadField(stored, "first_scene_name", record.first_scene_name);
  ReadField(stored, "video_player_scene_name", record.video_player_scene_name);
  ReadField(stored, "splash_video_path", record.splash_video_path);
  ReadField(stored, "transition_method", record.transition_method);
  ReadField(stored, "available_languages", record.available_languages);
  ReadField(stored, "localized_local_storage", record.localized_local_storage);
  ReadField(stored, "locale_text_format", record.locale_text_format);
  ReadField(stored, "localized_text_path", record.localized_text_path);
  ReadField(stored, "asset_bundle_storage_enabled", record.asset_bundle_storage_enabled);
  ReadField(stored, "global_bundle_storage_path", record.global_bundle_storage_path);
  ReadField(stored, "custom_global_assets_version", record.custom_global_assets_version);
  ReadField(stored, "asssetbundle_pathes", record.asssetbundle_pathes);
  ReadField(stored, "hidden_menu_access_code", record.hidden_menu_access_code);
  ReadField(stored, "experimental_logic", record.experimental_logic);
  ReadField(stored, "portrait_orientation_only", record.portrait_orientation_only);
  ReadField(stored, "static_awake_initialization", record.static_awake_initialization);
  ReadField(stored, "resized_capture_hotkey", record.resized_capture_hotkey);
  ReadField(stored, "locking_capture_aspects", record.locking_capture_aspects);
  return record;
}

/// Unknown languages are left out. A list that named only such languages gives the default, but one that is empty as
/// stored stays empty.
void KeepLanguages(std::vector<Languages::Language>& languages, const std::vector<Languages::Language>& fallback,
                   std::string_view name) {
  const auto unknown =
      std::ranges::remove_if(languages, [](Languages::Language language) { return !IsLanguage(language); });
  if (unknown.empty()) return;
  Log::Error("Read ProjectSettings: {} names an unknown language, which is left out", name);
  languages.erase(unknown.begin(), unknown.end());
  if (languages.empty() && !fallback.empty()) KeepUsable(languages, fallback, false, name);
}

/// Only what the game cannot work with is replaced. A long fade is slow, but it ends.
void KeepUsable(LumoSettingsData& record) {
  const LumoSettingsData defaults;
  KeepUsable(record.audio_standard_lang, defaults.audio_standard_lang, IsLanguage(record.audio_standard_lang),
             "audio_standard_lang");
  KeepUsable(record.transition_duration, defaults.transition_duration,
             std::isfinite(record.transition_duration) && record.transition_duration >= 0.f, "transition_duration");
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
    const nlohmann::json stored = Platform::Json::TryParse(*text);
    if (stored.is_object()) {
      record = Read(stored);
      KeepUsable(record);
    } else {
      Log::Error("Read ProjectSettings: it is not a record; the default settings are used");
    }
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
