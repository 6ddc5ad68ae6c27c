#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"

/// The seam for an authoring editor. These are the answers of a device, the only place where the game runs.
namespace Lumo::EditorBridge {

inline constexpr bool isEditor = false;
inline constexpr bool isPlaying = true;

constexpr bool GetBoolEditorPrefs(std::string_view /*key*/, bool defValue) { return defValue; }
constexpr bool DelayCallIfNotPlaying(const auto& /*action*/) { return false; }
constexpr bool StartCoroutineIfNotPlaying(const auto& /*routine*/) { return false; }
constexpr bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                             std::string_view /*cancel*/) {
  return false;
}
constexpr void SaveAsset(const auto& /*asset*/, std::string_view /*path*/) {}
template <class T>
constexpr T* LoadAssetAtPathOrFindType(std::string_view /*path*/) {
  return nullptr;
}
template <class T>
constexpr T* TryReplaceScriptLinkInAsset(std::string_view /*path*/, std::string_view /*scriptInfo*/) {
  return nullptr;
}

inline Platform::RuntimePlatform GetTargetPlatform() { return Platform::Device().platform; }
inline std::string GetApplicationBundle(Platform::RuntimePlatform) { return Platform::Device().applicationId; }

}  // namespace Lumo::EditorBridge
