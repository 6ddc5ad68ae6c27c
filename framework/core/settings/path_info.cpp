/*
 * Joins a root, platform folder, version folder, language name and postfix into the place of a
 * resource. GetRoot chooses between the path's own prefix and the settings' bundle storage, and
 * the other methods build on its answer. Path gives the full layout, while PathResource leaves out
 * platform and version. The settings are read at the time of the call, so the same PathInfo can
 * give another path once they change.
 */
#include "framework/core/settings/path_info.h"

#include "engine/scene/resources.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/core/utility/enum_names.h"
#include "framework/services/localization/languages.h"

namespace Lumo {
namespace {

using Platform::RuntimePlatform;

// An empty name adds no separator, so a part that is left out leaves no doubled or leading "/".
std::string AsFolder(std::string_view name) { return name.empty() ? "" : std::string(name) + PathInfo::separator; }

std::string FileName(Languages::Language lang, const std::string& postfix) {
  return lang == Languages::Language::None ? postfix : Utils::ToLower(Languages::NameOf(lang)) + postfix;
}

// Editor and player of one desktop system share a name, so both look in the same folder.
std::string_view UnifiedName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer: return PathInfo::osx_standalone_unified;
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::WindowsPlayer: return PathInfo::windows_standalone_unified;
    case RuntimePlatform::IPhonePlayer: return PathInfo::ios_unified;
    case RuntimePlatform::Android: return PathInfo::android_unified;
    default: return Platform::NameOf(platform);
  }
}

}  // namespace

PathInfo PathInfo::OfPostfix(std::string postfix, bool unique) {
  PathInfo path{.postfix = std::move(postfix)};
  path.SetUnique(unique);
  return path;
}

std::string PathInfo::GetPlatformFolderName(RuntimePlatform platform) {
  return std::string(UnifiedName(platform)).append(postfix_bundles);
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Platform::Device().platform); }

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
  // This test comes before the prefix is looked at, so a language that ships with the application
  // has no root even when the path is unique.
  if (allow_local_lang && Languages::IsLocalStorage(lang)) return std::nullopt;
  return IsUnique() ? prefix : LumoSettings::Settings().global_bundle_storage_path;
}

std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_local_lang) const {
  const std::string root = GetRoot(lang, allow_local_lang).value_or("");
  // The root is joined without a separator and must bring its own. Root "cdn/", platform
  // "iOSBundles", version "123" and postfix "x" with no language give "cdn/iOSBundles/123/x"; with
  // no root and local root "res" they give "res/iOSBundles/x".
  const std::string folder =
      root.empty() ? AsFolder(local_root) + AsFolder(platform) : root + AsFolder(platform) + AsFolder(version);
  return folder + FileName(lang, postfix);
}

std::string PathInfo::Path(Language lang, std::string_view platform, std::string_view version) const {
  return Path(lang, Resources::Folder(), platform, version, true);
}

std::string PathInfo::Path(Language lang) const {
  return Path(lang, GetPlatformFolderName(), LumoSettings::Settings().GlobalAssetsVersionFolder());
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
  if (prefix.empty()) return std::nullopt;
  // With false GetRoot has a value in every case, so it can be dereferenced here; the shipped
  // languages are dealt with on the next line.
  const std::string base = *GetRoot(lang, false);
  if (!force_local && !(allow_local_lang && Languages::IsLocalStorage(lang))) return base;
  const std::size_t last = base.rfind(separator);
  // A separator at position 0 must stop here, because last - 1 would wrap round and the second
  // search would start from the end again.
  if (last == std::string::npos || last == 0) return base;
  const std::size_t secondLast = base.rfind(separator, last - 1);
  // "data/packs/" has separators at 4 and 10, so "packs/" is left. A root with a single separator,
  // such as "packs/", is returned whole.
  return secondLast == std::string::npos ? base : base.substr(secondLast + 1);
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
  return GetRootForResource(lang, allow_local_lang, force_local).value_or("") + FileName(lang, postfix);
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
  return GetRoot(lang, allow_local_lang).value_or("").starts_with("https://");
}

std::string PathInfo::ToString() const { return Path(Language::None, "", "", "", true); }

// Hashes the same two fields that equality compares, so equal paths get equal hashes. The stored
// prefix is used, not the root it stands for, so a change of settings does not move a key already
// in a hash table.
std::uint32_t PathInfo::GetHashCode() const {
  constexpr auto kFactor = static_cast<std::uint32_t>(-1521134295);
  constexpr std::uint32_t kOffset = 1637367427;
  const std::hash<std::string> hash;
  return static_cast<std::uint32_t>(hash(prefix) * kFactor + hash(postfix) + kOffset);
}

}  // namespace Lumo
