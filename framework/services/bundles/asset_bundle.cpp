/*
 * Holds the unpacked files of one bundle in memory and turns them into sprites, clips or a
 * manifest on request. `FromArchive` checks an archive and builds the bundle; after that
 * `LoadAsset` looks a file up through `Find` and decodes it anew on each call. Failures are
 * reported as null or empty results.
 */
#include "framework/services/bundles/asset_bundle.h"

#include "engine/render/texture.h"
#include "framework/core/utility/enum_names.h"
#include "framework/services/json_fields.h"
#include "framework/services/text_utils.h"
#include "platform/json.h"

namespace Lumo::AssetBundles {
namespace {

constexpr std::string_view kClipExtension = ".ogg";

/// How the log names a file in a bundle.
std::string OriginOf(std::string_view bundle, std::string_view path) { return fmt::format("{}/{}", bundle, path); }

}  // namespace

// An unknown name gives a default `Hash128`, not an error. If a name is listed twice, the first
// entry counts.
Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
  const auto found = std::ranges::find(bundles, name, &Entry::name);
  return found == bundles.end() ? Hash128() : found->hash;
}

BundlePtr AssetBundle::FromArchive(std::string name, std::string_view archive) {
  auto files = Platform::Zip::Unpack(archive, kLargestBytes);
  if (!files) return nullptr;
  // A sound that cannot be decoded damages the archive as a wrong checksum does, so that it is neither kept nor used.
  for (const auto& [path, bytes] : *files) {
    // The decoded clip is thrown away, as only the success matters here. `name` is still needed
    // for the origin, so it is moved no earlier than the return.
    if (path.ends_with(kClipExtension) && !AudioClip::FromBytes(path, bytes, OriginOf(name, path))) return nullptr;
  }
  return std::make_shared<AssetBundle>(std::move(name), std::move(*files));
}

// Compares file names without regard to case or folder: "Click" with ".ogg" finds
// "sounds/click.ogg". If two folders hold the same name, the first in `_files` is taken. The
// pointer leads into `_files` and is good only as long as the bundle lives.
const std::string* AssetBundle::Find(std::string_view name, std::string_view extension) const {
  const std::string wanted = fmt::format("{}{}", name, extension);
  for (const auto& [path, bytes] : _files) {
    if (Utils::EqualsIgnoreCase(TextUtils::FileName(path), wanted)) return &bytes;
  }
  return nullptr;
}

template <>
Sprite AssetBundle::LoadAsset(std::string_view name) const {
  const std::string* bytes = Find(name, ".png");
  // A missing file and one that cannot be decoded both end as `nullopt`, and so as an empty
  // sprite.
  auto picture = bytes ? Pixmap::Decode(*bytes) : std::nullopt;
  return picture ? Sprite::Of(Texture::Create(std::move(*picture))) : Sprite();
}

template <>
AudioClipPtr AssetBundle::LoadAsset(std::string_view name) const {
  const std::string* bytes = Find(name, kClipExtension);
  return bytes ? AudioClip::FromBytes(std::string(name), *bytes, OriginOf(_name, name)) : nullptr;
}

template <>
ManifestPtr AssetBundle::LoadAsset(std::string_view name) const {
  const std::string* bytes = Find(name, ".json");
  if (!bytes) return nullptr;
  const auto document = Platform::Json::TryParse(*bytes);
  const auto entries = document.find("bundles");
  // `find` returns `end()` for a document that is not an object, so this one test covers wrong
  // JSON of any shape.
  if (entries == document.end() || !entries->is_array()) return nullptr;

  const auto manifest = std::make_shared<AssetBundleManifest>();
  for (const nlohmann::json& entry : *entries) {
    const std::optional<Hash128> hash = Hash128::Parse(JsonFields::TextOf(entry, "hash"));
    // One unreadable hash rejects the whole manifest. With the entry merely left out,
    // `GetAssetBundleHash` would treat that bundle as unknown.
    if (!hash) return nullptr;
    manifest->bundles.push_back({JsonFields::TextOf(entry, "name"), *hash});
  }
  return manifest;
}

std::vector<AudioClipPtr> AssetBundle::LoadAllClips() const {
  std::vector<AudioClipPtr> clips;
  for (const auto& [path, bytes] : _files) {
    if (!path.ends_with(kClipExtension)) continue;
    // The clip gets the bare name that `LoadAsset` takes: "sounds/click.ogg" becomes
    // "sounds/click" and then "click".
    const std::string name = TextUtils::FileName(path.substr(0, path.size() - kClipExtension.size()));
    // A file that does not decode is left out, so the list holds no null pointers.
    if (AudioClipPtr clip = AudioClip::FromBytes(name, bytes, OriginOf(_name, path))) clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace Lumo::AssetBundles
