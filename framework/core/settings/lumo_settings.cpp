#include "framework/core/settings/lumo_settings.h"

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

LumoSettingsData Load() {
  LumoSettingsData record;
  if (const auto text = Resources::Read("ProjectSettings")) {
    Utils::Try("Read ProjectSettings", [&] { record = nlohmann::json::parse(*text).get<LumoSettingsData>(); });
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
