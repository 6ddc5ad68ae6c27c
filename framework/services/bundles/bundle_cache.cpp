/*
 * Keeps each downloaded archive as a file of its own, in one folder per bundle, with the version's
 * digits as the file name. Nothing is held in memory: what is cached is what the folder lists. The
 * reads, writes and deletions below reach their paths through FolderOf and FileOf, so they agree
 * on where a version lies.
 */
#include "framework/services/bundles/bundle_cache.h"

#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/services/text_utils.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"

namespace Lumo::AssetBundles::BundleCache {
namespace {

namespace Files = Platform::Files;

/// Encoded and with a suffix, no name can lead anywhere else, not even "..".
std::string FolderOf(std::string_view url) {
  return fmt::format("{}/Bundles/{}.versions", Platform::Folders::Cache(),
                     Platform::PercentEncode(TextUtils::FileName(url)));
}

std::string FileOf(std::string_view url, Hash128 version) { return FolderOf(url) + "/" + version.ToString(); }

std::vector<Hash128> VersionsOf(std::string_view url) {
  std::vector<Hash128> versions;
  for (const std::string& name : Files::List(FolderOf(url))) {
    // A name that is not exactly 32 hexadecimal digits is passed over, so a stray file is neither
    // loaded nor picked for deletion as an old version.
    if (const auto version = Hash128::Parse(name)) versions.push_back(*version);
  }
  return versions;
}

}  // namespace

bool IsVersionCached(std::string_view url, Hash128 version) { return Files::Exists(FileOf(url, version)); }

BundlePtr Load(std::string_view url, Hash128 version) {
  const std::string file = FileOf(url, version);
  const std::optional<std::string> archive = Files::Read(file, AssetBundle::kLargestBytes);
  // A file that is simply absent gives null without a warning.
  if (!archive) {
    // Far too large, or not readable: of no use to any later start either.
    if (Files::Exists(file)) {
      LumoDebugExtensions::Warning(LumoDebug::AssetBundles, fmt::format("The cached copy of {} cannot be read", url));
      Files::Remove(file);
    }
    return nullptr;
  }
  BundlePtr bundle = AssetBundle::FromArchive(TextUtils::FileName(url), *archive);
  // With the damaged copy removed, the next check finds no cached version and the bundle is
  // downloaded again.
  if (!bundle) {
    LumoDebugExtensions::Warning(LumoDebug::AssetBundles, fmt::format("The cached copy of {} is damaged", url));
    Files::Remove(file);
  }
  return bundle;
}

BundlePtr LoadAnyVersion(std::string_view url) {
  // The order is that of the folder listing, not of age. The list is a copy, so Load may delete a
  // damaged file while the loop goes on.
  for (const Hash128& version : VersionsOf(url)) {
    if (BundlePtr bundle = Load(url, version)) return bundle;
  }
  return nullptr;
}

bool Store(std::string_view url, Hash128 version, std::string_view archive) {
  // The result matters to the downloader, which clears the other versions only after true, so a
  // failed write does not cost the earlier copy.
  return LumoDebugExtensions::Try(LumoDebug::AssetBundles, "Write cache",
                                  [&] { Files::Write(FileOf(url, version), archive); });
}

void ClearOtherCachedVersions(std::string_view url, Hash128 version) {
  for (const Hash128& other : VersionsOf(url)) {
    if (other != version) Files::Remove(FileOf(url, other));
  }
}

void ClearAllCachedVersions(std::string_view url) { Files::Remove(FolderOf(url)); }

}  // namespace Lumo::AssetBundles::BundleCache
