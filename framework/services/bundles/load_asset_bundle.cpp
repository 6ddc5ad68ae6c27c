#include "framework/services/bundles/load_asset_bundle.h"

#include "framework/core/interface/views/service_message.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/network/wait_allow_internet.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/bundle_log.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/text_utils.h"
#include "platform/files.h"
#include "platform/http.h"

namespace Lumo::AssetBundles {
namespace {

using Platform::HttpRequest;

/// For connecting and for the first response.
constexpr float kRequestTimeoutSeconds = 30.f;
/// For the whole download. A bundle of 4 MB, larger than any the game has, still comes whole over 112 kbit/s.
constexpr float kLongestDownloadSeconds = 300.f;
/// A download that brings less than this in that time has stalled, since a trickle holds the game up as silence does.
constexpr double kStallSeconds = 35.0;
constexpr std::uint64_t kLeastProgressBytes = 4096;
/// Scaled, so that a paused game does not retry.
constexpr float kRetryPauseSeconds = 3.f;
constexpr float kEditorRetryPauseSeconds = 0.5f;
constexpr int kStatusNotFound = 404;

void Report(std::string stage) {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadAssetBundle::analyticsTable, std::move(stage));
}

bool IsReachable() { return Platform::Device().reachability() != Platform::Reachability::NotReachable; }

std::string AlternativeRoot() {
  const BundlesSettingsData* settings = BundlesManager::Settings();
  return settings ? settings->global_bundle_storage_alernativePath : "";
}

std::string OnAlternativeServer(std::string url) {
  const std::string& root = LumoSettings::Settings().global_bundle_storage_path;
  const std::string other = AlternativeRoot();
  if (root.empty() || other.empty()) return url;
  for (std::size_t at = url.find(root); at != url.npos; at = url.find(root, at + other.size())) {
    url.replace(at, root.size(), other);
  }
  return url;
}

void ShowWaitingPanel(Ref<WarningPanel>& panel, bool show) {
  if (show && !panel) panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
  if (!show && panel) std::exchange(panel, {})->HideMessage();
}

}  // namespace

bool LoadAssetBundle::IsEditor() {
  using enum Platform::RuntimePlatform;
  const Platform::RuntimePlatform platform = Platform::Device().platform;
  return platform == OSXEditor || platform == WindowsEditor;
}

bool LoadAssetBundle::IsEditorOrStandalone() {
  using enum Platform::RuntimePlatform;
  const Platform::RuntimePlatform platform = Platform::Device().platform;
  return platform == OSXEditor || platform == OSXPlayer || platform == WindowsEditor || platform == WindowsPlayer;
}

LoadAssetBundle::LoadAssetBundle(std::string url) : LoadableObject(std::move(url)) {}

LoadAssetBundle::~LoadAssetBundle() = default;

LoadAssetBundle& LoadAssetBundle::OnComplete(BundleCallback callback) {
  OnLoadDone.Add(std::move(callback));
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
  return SetVersion(LumoSettings::Settings().GlobalAssetsVersion());
}

LoadAssetBundle& LoadAssetBundle::SetHash(Hash128 hash) {
  bundle_hash = hash;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool is_wait_connection) {
  allow_wait_connection = is_wait_connection;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
  allow_update_app_dialogue = allow;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
  allowed_attempts = attempts;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
  BundleCache::ClearAllCachedVersions(identifier);
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
  identifier = std::move(url);
  return Reset();
}

LoadAssetBundle& LoadAssetBundle::Reset() {
  isDone = false;
  loadPrepared = false;
  _hasAnswered = false;
  loaddedBundle.reset();
  return *this;
}

bool LoadAssetBundle::IsCached() const { return BundleCache::IsVersionCached(identifier, bundle_hash); }

bool LoadAssetBundle::StillShowDialog() const {
  return loadMode == LoadMode::LoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

float LoadAssetBundle::Progress() const { return isDone ? 1.f : load_operation ? load_operation->Progress() : 0.f; }

void LoadAssetBundle::Dispose() {
  LoadableObject::Dispose();
  OnLoadDone.Clear();
  ShowWaitingPanel(network_panel, false);
}

BundlePtr LoadAssetBundle::Load() {
  loadPrepared = true;
  const BundlePtr bundle = LoadFile();
  CallLoadDoneEvent(bundle);
  Dispose();
  return bundle;
}

BundlePtr LoadAssetBundle::LoadFile() const {
  const std::optional<std::string> archive = Platform::Files::Read(identifier, AssetBundle::kLargestBytes);
  return archive ? AssetBundle::FromArchive(TextUtils::FileName(identifier), *archive) : nullptr;
}

Routine LoadAssetBundle::GetInstruction() {
  if (bundle_hash == Hash128()) SetGlobalVersion();
  if (!IsValidURL()) {
    BundleLog::Info("Start Local load: {}", identifier);
    co_await NextFrame();
    if (!isDone) OnLoadDoneReturn(LoadFile());
    co_return;
  }

  cached_version = IsCached();
  BundleLog::Info("Start Load: {} Cached: {}", identifier, BundleLog::Flag(cached_version));
  if (cached_version) {
    co_await NextFrame();
    if (isDone || TryLoadFromCache()) co_return;
    cached_version = false;  // The copy was damaged, and is gone.
  }

  BundleLog::Info("Is Cached: {} Cached: {}", identifier, BundleLog::Flag(cached_version));
  if (allow_wait_connection) {
    Routine connection = NetworkReachabilityHandler::WaitAllowLoading([this] { return StillWaitReachable(); },
                                                                      [this] { return StillShowDialog(); });
    co_await connection;
  } else if (!IsReachable()) {
    BundleLog::Info("Skip Load: {} Not Reachable network", identifier);
    GiveUp();
    co_return;
  }
  Report("Started");
  co_await Download();
  load_operation.reset();
}

bool LoadAssetBundle::TryLoadFromCache() {
  const BundlePtr bundle = BundleCache::Load(identifier, bundle_hash);
  if (!bundle) return false;
  BundleLog::Info("Complete: {} Cached: True", identifier);
  BreakLoad(bundle);
  return true;
}

Routine LoadAssetBundle::Download() {
  attempts_left = allowed_attempts;
  while (!isDone) {
    load_operation = std::make_unique<HttpRequest>(
        HttpRequest::Setup{.url = isUsingAlternativeServer ? OnAlternativeServer(identifier) : identifier,
                           .timeoutSeconds = kRequestTimeoutSeconds,
                           .wholeSeconds = kLongestDownloadSeconds,
                           .maxBytes = AssetBundle::kLargestBytes});
    const bool hasAlternative = !isUsingAlternativeServer && !AlternativeRoot().empty();
    bool stalled = false;
    co_await WatchRequest(stalled);
    if (isDone) co_return;

    if (load_operation->Status() == kStatusNotFound) {
      co_await OnNotFound();
      co_return;
    }
    const bool serverFailed =
        !stalled && !load_operation->Succeeded() && load_operation->Outcome() != HttpRequest::Result::Incomplete;
    if (serverFailed && hasAlternative) {
      UseAlternativeServer();
      continue;
    }

    const std::optional<std::string> error = stalled ? "Timeout" : TakeDownload();
    if (!error || IsBreakOnError(*error)) co_return;
    load_operation.reset();
    // A load that does not wait for the network is in more of a hurry, and counts each failure twice.
    if ((!allow_wait_connection || IsEditorOrStandalone()) && IsBreakOnError(last_error)) co_return;
    co_await Seconds(IsEditor() ? kEditorRetryPauseSeconds : kRetryPauseSeconds);
  }
}

Routine LoadAssetBundle::WatchRequest(bool& stalled) {
  std::uint64_t bytesWhenMoved = 0;
  double lastMoved = Time::PreciseRealNow();
  do {
    co_await NextFrame();
    if (isDone) co_return;
    const std::uint64_t bytes = load_operation->DownloadedBytes();
    if (bytes >= bytesWhenMoved + kLeastProgressBytes) {
      bytesWhenMoved = bytes;
      lastMoved = Time::PreciseRealNow();
    }
    stalled = !load_operation->IsDone() && Time::PreciseRealNow() - lastMoved > kStallSeconds;
    if (stalled) load_operation->Abort();
    if (content_length == 0) content_length = static_cast<std::int64_t>(load_operation->ContentLength().value_or(0));
    HandleNotReachableMessage();
  } while (!load_operation->IsDone());
}

Routine LoadAssetBundle::OnNotFound() {
  if (!allow_update_app_dialogue || IsEditorOrStandalone()) {
    BreakLoad(nullptr);  // The server has withdrawn the bundle, so an earlier version does not stand in.
    co_return;
  }
  content_length = 0;  // It was the error page's, and would bring the toast back.
  ServiceMessage::Hide(0.f);
  Report("Not found " + load_operation->Url());
  WarningPanel::ShowUpdateApplication();
  while (!isDone) co_await NextFrame();
}

std::optional<std::string> LoadAssetBundle::TakeDownload() {
  const HttpRequest& request = *load_operation;
  // A download cut short counts as a failed attempt, or a server that always breaks off would be asked again for ever;
  // and it leaves the cache alone, which only ever holds whole archives, so that the version before stays in use.
  if (request.Outcome() == HttpRequest::Result::Incomplete) {
    Report("Not fully downloaded");
    BundleLog::Info("Bundle was loaded not fully: {}:{}/{}", request.Url(), request.DownloadedBytes(), content_length);
  }
  if (!request.Succeeded()) return fmt::format("{}|Code:{}", request.Error(), request.Status());

  BundleLog::Info("Complete: {} Cached: False", request.Url());
  const BundlePtr bundle = AssetBundle::FromArchive(TextUtils::FileName(identifier), request.Body());
  if (!bundle || !IsUsable(*bundle)) return fmt::format("Bundle is Null|Code:{}", request.Status());
  Report("Done");
  if (BundleCache::Store(identifier, bundle_hash, request.Body())) {
    BundleCache::ClearOtherCachedVersions(identifier, bundle_hash);
  }
  BreakLoad(bundle);
  return std::nullopt;
}

bool LoadAssetBundle::IsBreakOnError(std::string error) {
  if (error.empty()) error = "Skip on lost connection";
  BundleLog::Error("Load error: {}. URL: {}", error, identifier);
  if (error != last_error) Report(error);
  if (attempts_left <= 0) {
    GiveUp();
    return true;
  }
  BundleLog::Info("Attempts left:{}", --attempts_left);
  last_error = std::move(error);
  return false;
}

void LoadAssetBundle::UseAlternativeServer() {
  if (std::exchange(isUsingAlternativeServer, true)) return;
  BundleLog::Error("Change server from: {} to: {}", LumoSettings::Settings().global_bundle_storage_path,
                   AlternativeRoot());
  Report("Change server");
}

void LoadAssetBundle::HandleNotReachableMessage() {
  if (last_error.empty()) ShowWaitingPanel(network_panel, SceneLoaderBase::IsLoadingLevel() && !IsReachable());
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) { ShowWaitingPanel(server_panel, isShow); }

// A version that cannot be had yet leaves the one before in use. A device without a network keeps its cached manifest,
// but once the manifest's days are up it is asked for anew whenever a network is there, and when the server does not
// answer then, none would be left to say which versions the cache holds: every bundle, the sounds among them, would be
// asked for under a version never cached, in vain, and the game would start silent with its sounds on the device.
void LoadAssetBundle::GiveUp() { BreakLoad(BundleCache::LoadAnyVersion(identifier)); }

void LoadAssetBundle::BreakLoad(BundlePtr bundle) {
  ServiceMessage::Hide(0.f);
  ShowWaitingPanel(network_panel, false);
  if (bundle) loaddedBundle = bundle;
  OnLoadDoneReturn(std::move(bundle));
}

void LoadAssetBundle::OnLoadDoneReturn(BundlePtr bundle) {
  _hasAnswered = true;
  if (bundle && !OnLoadDone.HasListeners()) {
    BundleLog::Error(
        "Load '{}' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
        "recommended to manage the downloaded AssetBundles for free resources.",
        bundle->Name());
  }
  OnLoadDone(bundle);
}

void LoadAssetBundle::CallLoadDoneEvent(BundlePtr bundle) { std::exchange(OnLoadDone, {})(bundle); }

}  // namespace Lumo::AssetBundles
