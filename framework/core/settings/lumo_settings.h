#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/settings/path_info.h"
#include "framework/services/audio/audio_group_settings.h"
#include "framework/services/localization/language.h"
#include "framework/services/localization/text_format.h"
#include "platform/events.h"

namespace Lumo {

enum class TransitionMethod {
  /// Whatever the settings say.
  Default = 0,
  Tween = 1,
  /// No fade.
  None = 2,
};

/// The record "ProjectSettings", with the values that hold where it is silent.
struct LumoSettingsData {
  std::uint32_t GlobalAssetsVersion() const;
  /// Empty when assets are not kept by version.
  std::string GlobalAssetsVersionFolder() const;

  std::string android_policy_url = "https://lumo.example/android/privacy-policy";
  std::string ios_policy_url = "https://lumo.example/ios/privacy-policy";
  std::string android_terms_url = "https://lumo.example/android/terms-of-use";
  std::string ios_terms_url = "https://lumo.example/ios/terms-of-use";

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  /// The language whose voice clips set the timing of cut-scenes.
  Languages::Language audio_standard_lang = Languages::Language::Russian;
  std::vector<Audio::AudioGroupSettings> audio_groups = {{false, false, 0.8f}, {false, false, 1.f}, {true, true, 0.3f}};

  bool scene_loader_debug = false;
  /// Seconds of each half of a fade.
  float transition_duration = 0.5f;
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  std::string splash_video_path;
  TransitionMethod transition_method = TransitionMethod::Tween;

  std::vector<Languages::Language> available_languages = {Languages::Language::English, Languages::Language::Russian};
  /// Languages that ship with the application instead of being downloaded.
  std::vector<Languages::Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text", ""};

  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  /// 0 means the application's version.
  std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
  std::vector<PathInfo> asssetbundle_pathes;

  /// Four digits. Without one the hidden menu stays shut.
  std::string hidden_menu_access_code;

  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  bool static_awake_initialization = true;
  Platform::Key resized_capture_hotkey = Platform::Key::F12;
  bool locking_capture_aspects = false;
};

namespace LumoSettings {

/// Loaded on first use. Only the bundle manifest writes to it, to replace the available languages.
LumoSettingsData& Settings();
/// Reads the resource "ProjectSettings". When that is missing or damaged the defaults hold, and the log says so.
void Init();
bool AllowedAssetBundles();

}  // namespace LumoSettings
}  // namespace Lumo
