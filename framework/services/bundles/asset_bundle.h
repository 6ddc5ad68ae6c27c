#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/action.h"
#include "framework/services/bundles/hash128.h"
#include "platform/zip.h"

namespace Lumo::AssetBundles {

/// The bundles of one build and their versions. As an asset it is
/// `{"bundles": [{"name": "english.locale", "hash": "<32 hexadecimal digits>"}, ...]}`.
struct AssetBundleManifest {
  struct Entry {
    std::string name;
    Hash128 hash;
  };

  /// All zero for a bundle that is not listed.
  Hash128 GetAssetBundleHash(std::string_view name) const;

  std::vector<Entry> bundles;
};
using ManifestPtr = std::shared_ptr<const AssetBundleManifest>;
/// Given null when there is no manifest.
using ManifestCallback = Action<ManifestPtr>;

class AssetBundle;
using BundlePtr = std::shared_ptr<const AssetBundle>;
/// Given null when the load failed.
using BundleCallback = Action<BundlePtr>;

/// A zip archive of assets, unpacked in memory and never onto the disk. An asset's name is that of its file, without
/// folders and extension. To unload a bundle, let go of it; what was loaded from it lives for as long as it is used.
class AssetBundle {
 public:
  /// Also the most that a download may be.
  static constexpr std::uint64_t kLargestBytes = 64u << 20;

  /// Null when the archive is damaged or too large, or holds a sound that cannot be decoded.
  static BundlePtr FromArchive(std::string name, std::string_view archive);

  AssetBundle(std::string name, Platform::Zip::Entries files) : _name(std::move(name)), _files(std::move(files)) {}

  const std::string& Name() const { return _name; }
  std::string ToString() const { return _name + " (AssetBundle)"; }

  /// A `Sprite`, an `AudioClipPtr` or a `ManifestPtr`; empty when there is no intact asset of that name and kind.
  template <class T>
  T LoadAsset(std::string_view name) const;
  std::vector<AudioClipPtr> LoadAllClips() const;

 private:
  /// Null when there is none.
  const std::string* Find(std::string_view name, std::string_view extension) const;

  std::string _name;
  Platform::Zip::Entries _files;
};

template <>
Sprite AssetBundle::LoadAsset(std::string_view name) const;
template <>
AudioClipPtr AssetBundle::LoadAsset(std::string_view name) const;
template <>
ManifestPtr AssetBundle::LoadAsset(std::string_view name) const;

}  // namespace Lumo::AssetBundles
