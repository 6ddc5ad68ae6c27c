#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/bundles/managed_bundle.h"

class RectTransform;

namespace Lumo::AssetBundles {

/// What the main manifest is used for; a set of flags.
enum class ManifestLogic {
  /// It is never loaded.
  Disabled = 1,
  /// It says which languages are offered.
  CheckLanguages = 2,
  /// It says which version of each bundle is wanted.
  CheckHashVersion = 4,
  CheckAll = 6,
};

inline namespace BundleManifestStateExtension {
constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
  return (static_cast<int>(current) & static_cast<int>(valid)) == static_cast<int>(valid);
}
}  // namespace BundleManifestStateExtension

/// The record "AssetBundlesSettings", with the values that hold where it is silent.
struct BundlesSettingsData {
  ManifestLogic manifest_state = ManifestLogic::Disabled;
  /// Days between fresh manifests; 0 or less means every start with a network.
  int update_manifest_delay = 7;
  bool debug_mode = false;
  bool wait_network_for_sounds = false;
  /// A second server's root, for when the first fails.
  std::string global_bundle_storage_alernativePath;
  std::vector<ManagedBundle::Setup> bundles = {{.path = {"main", ".locale"}, .localized = true},
                                               {.path = {"main", "nonlanguage.locale"}}};
};

/// The configured bundles. It stays idle unless the project settings switch the bundle storage on.
namespace BundlesManager {

inline constexpr int localizedBundle = 0;
inline constexpr int nonLocalizedBundle = 1;

/// Read on first use; null while the bundle storage is off.
BundlesSettingsData* Settings();

/// Load-time hook: asks for the manifest, and then ties the bundles to their scenes.
void StaticAwake();
void PrepareLoaders(ManifestPtr manifest);
/// Starts the next background download; each that ends starts another.
void PrepareNext(BundlePtr = nullptr);
int PrepareNowIndex();

/// Throws for an index that is not configured.
ManagedBundle& GetBundle(int index);
/// Null when no bundle's path has that postfix.
ManagedBundle* GetBundle(std::string_view postfix);
int CountBundles();

void LoadForNextScene(int bundleIndex, BundleCallback completed);
void LoadAsync(int bundleIndex, BundleCallback completed);

/// Fetches a fresh manifest and, when there is one, reloads.
void UpdateAndReloadAllBundles();
/// Loads every bundle that is loaded again, and then the current scene.
void ReloadAllBundlesAndScene();
/// The same, when there is a manifest.
void ReloadAllBundlesAndScene(ManifestPtr manifest);

/// An entry of the hidden menu.
void AddReloadBundlesToHiddenMenu(RectTransform& parent);

}  // namespace BundlesManager
}  // namespace Lumo::AssetBundles
