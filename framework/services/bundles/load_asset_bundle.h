#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "framework/core/scenes/loadables/loadable_object.h"
#include "framework/services/bundles/asset_bundle.h"

namespace Platform {
class HttpRequest;
}

namespace Lumo {
class WarningPanel;
}

namespace Lumo::AssetBundles {

/// One load of one bundle: from a file, or from an HTTPS address by way of the cache. It calls back exactly once,
/// unless it is disposed of or stays behind the update panel. When a download fails for good it delivers an earlier
/// version from the cache if there is one, and null otherwise.
class LoadAssetBundle : public LoadableObject {
 public:
  static constexpr std::string_view analyticsTable = "asset_bundle";
  static constexpr int kDefaultAttempts = 3;

  /// Once the first server has failed, every load of the run uses the other.
  static inline bool isUsingAlternativeServer = false;

  static bool IsEditor();
  static bool IsEditorOrStandalone();

  explicit LoadAssetBundle(std::string url);
  ~LoadAssetBundle() override;

  LoadAssetBundle& OnComplete(BundleCallback callback);
  LoadAssetBundle& SetGlobalVersion();
  LoadAssetBundle& SetVersion(std::uint32_t version) { return SetHash(Hash128::OfVersion(version)); }
  LoadAssetBundle& SetHash(Hash128 hash);
  LoadAssetBundle& SetWaitNetworkReachable(bool is_wait_connection);
  /// Whether a bundle that the server no longer has asks the player to update the application.
  LoadAssetBundle& AllowUpdateApp(bool allow);
  LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? kDefaultAttempts : 0); }
  LoadAssetBundle& AllowRestartAfterError(int attempts);
  LoadAssetBundle& ClearAllCachedVersions();
  // These make a load that has ended runnable again. They are not for one that is running.
  LoadAssetBundle& SetURL(std::string url);
  LoadAssetBundle& Reset();

  /// Loads the file inside the call.
  virtual BundlePtr Load();
  /// Calls the callbacks and forgets them.
  void CallLoadDoneEvent(BundlePtr bundle);
  void HandleWaitServerConnection(bool isShow);

  const std::string& BundleUrl() const { return identifier; }
  bool IsCached() const;
  bool HasBegun() const { return loadPrepared; }
  /// The bundle that the load delivered, if any.
  const BundlePtr& LoadedBundle() const { return loaddedBundle; }
  /// Unlike `IsDone`, true already while the callbacks run.
  bool HasEnded() const { return isDone || _hasAnswered; }
  bool StillWaitReachable() const { return allow_wait_connection && !isDone; }
  /// Whether a scene change is waiting for this load.
  bool StillShowDialog() const;

  float Progress() const override;
  void Dispose() override;

  Hash128 bundle_hash;
  Event<BundlePtr> OnLoadDone;
  bool allow_wait_connection = true;
  bool allow_update_app_dialogue = true;
  /// Failed attempts allowed after the first.
  int allowed_attempts = kDefaultAttempts;

 protected:
  Routine GetInstruction() override;
  /// What was loaded from it stays.
  void ReleaseBundle() { loaddedBundle.reset(); }
  /// Whether an archive is fit to replace the cached one.
  virtual bool IsUsable(const AssetBundle& /*bundle*/) const { return true; }

 private:
  BundlePtr LoadFile() const;
  bool TryLoadFromCache();
  Routine Download();
  /// Ends with the request done, or with `stalled` set.
  Routine WatchRequest(bool& stalled);
  Routine OnNotFound();
  /// The error, or none when the bundle has been delivered.
  std::optional<std::string> TakeDownload();
  /// Counts a failed attempt. True when it was the last, and the load has given up.
  bool IsBreakOnError(std::string error);
  void UseAlternativeServer();
  void HandleNotReachableMessage();
  void GiveUp();
  void BreakLoad(BundlePtr bundle);
  void OnLoadDoneReturn(BundlePtr bundle);

  int attempts_left = kDefaultAttempts;
  std::string last_error;
  /// The version asked for was in the cache when the load began.
  bool cached_version = false;
  BundlePtr loaddedBundle;
  std::unique_ptr<Platform::HttpRequest> load_operation;
  Ref<WarningPanel> network_panel;
  Ref<WarningPanel> server_panel;
  bool _hasAnswered = false;
};

}  // namespace Lumo::AssetBundles
