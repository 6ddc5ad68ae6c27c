#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/bundles/load_asset_bundle.h"
#include "framework/services/localization/language.h"

namespace Lumo::AssetBundles {

/// Loads the bundle that holds the manifest. It makes one attempt, and never asks for an update.
class LoadManifestBundle final : public LoadAssetBundle {
 public:
  static std::string GetMainManifestURL();

  explicit LoadManifestBundle(std::string manifest_url = GetMainManifestURL());

  /// Answered at once when the load has ended already.
  LoadManifestBundle& OnComplete(ManifestCallback callback);

 private:
  bool IsUsable(const AssetBundle& bundle) const override;
  void OnBundleLoadDone(BundlePtr bundle);

  Event<ManifestPtr> _onManifestLoaded;
  ManifestPtr _manifest;
};

/// The server's list of bundles and their versions. It is cached under a counter that advances every few days, and only
/// while there is a network; each advance fetches it anew.
namespace MainManifest {

enum class State : std::uint8_t { Empty = 0, Unloaded = 1, Loaded = 2, NotFound = 3 };

inline constexpr std::string_view lastManifestCachePref = "MainManifestCacheVersion";
inline constexpr std::string_view timeCheckManifestPref = "MainManifestLastTime";

/// One callback, kept to be answered later with the manifest of that moment.
struct CallResult {
  void Call() const;

  ManifestCallback callback;
};

/// Calls back at once when the answer is known, and otherwise gives the download that will. Throws for an empty
/// callback.
std::shared_ptr<LoadManifestBundle> GetManifest(ManifestCallback result_call, bool force_up_version);
State GetState();
bool IsEnabledManifestLogic();
/// Keeps the result of a download.
void BufferManifest(ManifestPtr manifest);
void Unload();

/// When the settings ask for it, the project offers the manifest's languages from now on.
void UpdateAvailableLanguagesList(ManifestPtr manifest);
/// The languages that ship with the application, then those that have a bundle. None without a manifest.
std::optional<std::vector<Languages::Language>> GetAvailableInManifes(
    const ManifestPtr& manifest, std::vector<std::string>* not_localized_result = nullptr);

}  // namespace MainManifest
}  // namespace Lumo::AssetBundles
