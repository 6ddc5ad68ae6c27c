/*
 * Turns folders of baked sounds into zip archives and a manifest for a server.
 * `CollectSoundBundles` reads every sound into memory, `PackBundles` makes the archives and their
 * digests without touching the disk, and `BakeBundles` writes the result. Nothing is written
 * before all of it has been packed.
 */
#include "tools/bake/bundles/bundles.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/digest.h"

namespace Bake {
namespace {

/// The game presents itself as an Android phone. The manifest's bundle is named like the folder.
constexpr std::string_view kPlatformFolder = "AndroidBundles";

std::string ServerPath(std::string_view bundle) { return fmt::format("{}/{}", kPlatformFolder, bundle); }

// "English" becomes "english.locale", and its files are keyed by their path below the folder.
void Collect(const Path& folder, BundleContents& contents) {
  std::string name = folder.filename().string() + ".locale";
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  for (const Path& file : FindFiles(folder, ".ogg")) contents[name][file.lexically_relative(folder)] = ReadFile(file);
  // Only the loop creates the entry, so it is absent when no sound was found.
  if (!contents.contains(name)) throw std::runtime_error(fmt::format("{} holds no baked sounds", folder.string()));
}

}  // namespace

BundleContents CollectSoundBundles(const Path& assets) {
  BundleContents contents;
  Collect(assets / "Sounds/NonLanguage", contents);
  for (const Path& language : std::filesystem::directory_iterator(assets / "Sounds/MultiLanguage")) {
    Collect(language, contents);
  }
  return contents;
}

std::map<std::string, std::string> PackBundles(const BundleContents& contents) {
  std::map<std::string, std::string> files;
  nlohmann::json manifest = {{"bundles", nlohmann::json::array()}};
  for (const auto& [name, entries] : contents) {
    // The digest is taken of the packed bytes, so it must follow the packing.
    const std::string& archive = files[ServerPath(name)] = Platform::Zip::Pack(entries);
    manifest["bundles"].push_back({{"name", name}, {"hash", Platform::Md5(archive)}});
  }
  // The manifest is itself an archive, at "AndroidBundles/AndroidBundles".
  files[ServerPath(kPlatformFolder)] = Platform::Zip::Pack({{"AssetBundleManifest.json", manifest.dump(2)}});
  return files;
}

void BakeBundles(const Folders& folders) {
  for (const auto& [path, bytes] : PackBundles(CollectSoundBundles(folders.source))) {
    WriteFile(folders.assets / path, bytes);
  }
}

}  // namespace Bake
