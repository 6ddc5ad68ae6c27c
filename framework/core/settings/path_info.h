#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/localization/language.h"
#include "platform/device.h"

namespace Lumo {

/// Where a resource lies, for every platform, asset version and language at once.
struct PathInfo {
  using Language = Languages::Language;

  static constexpr std::string_view postfix_bundles = "Bundles";
  static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
  static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
  static constexpr std::string_view android_unified = "Android";
  static constexpr std::string_view ios_unified = "iOS";
  static constexpr char separator = '/';
  /// The prefix that stands for the settings' bundle storage.
  static constexpr std::string_view main_project_folder = "main";
  static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;

  /// A file with no root when `unique`, otherwise in the settings' bundle storage.
  static PathInfo OfPostfix(std::string postfix, bool unique);

  static std::string GetPlatformFolderName(Platform::RuntimePlatform platform);
  static std::string GetPlatformFolderName();

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

  /// None for a language that ships with the application, when `allow_local_lang`.
  std::optional<std::string> GetRoot(Language lang, bool allow_local_lang) const;
  /// Root, platform, version, language and postfix. Without a root: `local_root`, and no version.
  std::string Path(Language lang, std::string_view local_root, std::string_view platform, std::string_view version,
                   bool allow_local_lang) const;
  std::string Path(Language lang, std::string_view platform, std::string_view version) const;
  std::string Path(Language lang) const;

  /// For a local resource only the root's last folder is left.
  std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;
  std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;

  bool IsHttps(Language lang, bool allow_local_lang) const;
  bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

  std::string ToString() const;
  std::uint32_t GetHashCode() const;
  bool operator==(const PathInfo&) const = default;

  /// An address or a folder, used as it stands: it ends with "/" when a folder is meant.
  std::string prefix;
  std::string postfix;
};

}  // namespace Lumo

template <>
struct std::hash<Lumo::PathInfo> {
  std::size_t operator()(const Lumo::PathInfo& path) const { return path.GetHashCode(); }
};
