#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/settings/path_info.h"
#include "framework/services/bundles/load_asset_bundle.h"

namespace Lumo::AssetBundles {

/// One configured bundle: where it lives, which scenes need it, and its one load in progress. As a scene offer it loads
/// and unloads the bundle while scenes change. Made with `std::make_shared`.
class ManagedBundle final : public Object, public ISceneOffer, public std::enable_shared_from_this<ManagedBundle> {
 public:
  /// As a version folder, it stands for the project's.
  static constexpr std::string_view globalVersionFolder = "gvf";

  struct Setup {
    PathInfo path;
    std::string versionFolder{globalVersionFolder};
    int allowRestartAfterErrorAttemts = LoadAssetBundle::kDefaultAttempts;
    SceneNames dependentScenesArray;
    /// It is loaded at start-up and must not be unloaded.
    bool dependentAllScenes = false;
    /// There is one for each language.
    bool localized = false;
    /// It is downloaded in the background after start-up.
    bool awakePrepare = false;
    bool unloadOnOtherScenes = false;
  };
  explicit ManagedBundle(Setup configured) : setup(std::move(configured)) {}

  // When the bundle is there already, these answer the callbacks at once and load nothing.
  ManagedBundle& LoadForNextScene();
  ManagedBundle& LoadAsync();
  ManagedBundle& LoadOnZeroScene();

  /// For the current load, or for the next when the last has ended. It is called before the bundle is stored.
  ManagedBundle& OnNextLoad(BundleCallback callback);
  ManagedBundle& UnsubscribeNextLoad(const BundleCallback& callback);
  ManagedBundle& OnEachLoad(BundleCallback callback);
  // Older names.
  ManagedBundle& OnComplete(BundleCallback callback) { return OnNextLoad(std::move(callback)); }
  ManagedBundle& Unsubscripted(const BundleCallback& callback) { return UnsubscribeNextLoad(callback); }

  // Settings of the current load.
  ManagedBundle& WaitNetworkReachable(bool wait_connection);
  ManagedBundle& AllowUpdateApp(bool allow);
  /// Holds only until the load is next prepared, which nearly every other call here does.
  ManagedBundle& AllowRestartAfterError(int attempts);
  ManagedBundle& AllowRestartAfterError(bool allow);
  ManagedBundle& SetTargetLang(Languages::Language target);
  ManagedBundle& SetHash(Hash128 hash);
  void SetHash(ManifestPtr manifest);

  /// Makes sure that there is a load that has not ended, for `url` when that is not empty.
  LoadAssetBundle& PrepareLoader(std::string url = {});
  std::shared_ptr<ILoadable> GetLoader();
  Hash128 GetHash() { return PrepareLoader().bundle_hash; }
  /// The load ends without callbacks.
  void AbortLoad();
  /// What was loaded from the bundle lives for as long as it is used, whatever the flag says.
  void Unload(bool unloadAllLoadedObjects);
  void Dispose();

  /// Ties the bundle to the scenes that need it.
  void InitDependentLogic();
  bool IsNeedPrepareLoad();
  bool IsCached();
  bool IsCached(Languages::Language target, Hash128 hash) const;

  bool IsLoaded() const { return _bundle != nullptr; }
  const BundlePtr& LoadedBundle() const { return _bundle; }
  /// Empty while no bundle is stored, or when it has no such asset.
  template <class T>
  T TryLoadAsset(std::string_view name) const {
    return _bundle ? _bundle->LoadAsset<T>(name) : T();
  }
  float Progress() const;
  std::string Name() const;
  std::string GetURL(Languages::Language lang) const;
  /// The address for the language in force.
  std::string ToString() const;
  bool IsGlobalVersionFolder() const { return setup.versionFolder == globalVersionFolder; }
  bool IsAllowedRestartAfterError() const { return setup.allowRestartAfterErrorAttemts != 0; }
  bool IsInfinityAttemptsRestartAfterError() const {
    return setup.allowRestartAfterErrorAttemts == std::numeric_limits<int>::max();
  }
  bool operator==(const ManagedBundle& other) const { return setup.path == other.setup.path; }
  std::uint32_t GetHashCode() const { return setup.path.GetHashCode(); }

  bool IsEmpty() override { return setup.dependentAllScenes || setup.dependentScenesArray.empty(); }
  bool IsValid() override { return true; }
  int Priority() const override { return 500; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  SceneNames ScenesList() const override { return setup.dependentScenesArray; }
  std::string OfferScene() const override { return Name(); }

  Setup setup;

 private:
  ManagedBundle& Schedule(std::string_view kind, LoadableObject& (LoadableObject::*start)());
  /// False when there is nothing to load.
  bool PrepareLoadAction();
  void Redirect(std::string url);
  void InitHash();
  void OnBundleLoaded(BundlePtr bundle);

  BundlePtr _bundle;
  std::shared_ptr<LoadAssetBundle> _loader;
  Event<BundlePtr> _eachLoad;
};

}  // namespace Lumo::AssetBundles
