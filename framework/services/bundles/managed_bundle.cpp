/*
 * Runs the life of one configured bundle, with the stored archive in _bundle and the current load
 * in _loader. The chained settings go through PrepareLoader, which reuses a load that has not
 * ended or makes another; Schedule then starts it. On success OnBundleLoaded stores the archive,
 * tells the lasting subscribers and lets the ended load go. Scene changes reach the same path
 * through InitDependentLogic and TryShow.
 */
#include "framework/services/bundles/managed_bundle.h"

#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/const_settings.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/bundle_log.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/main_manifest.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/text_utils.h"

namespace Lumo::AssetBundles {
namespace {

using Languages::Language;

bool LogCached(bool isCached) {
  BundleLog::Info("Cached {}", BundleLog::Flag(isCached));
  return isCached;
}

}  // namespace

ManagedBundle& ManagedBundle::LoadForNextScene() {
  // More than a log line: PrepareLoader makes a load if there is none. With the bundle already
  // stored, PrepareLoadAction drops that load again.
  BundleLog::Info("State: {}", BundleLog::Flag(PrepareLoader().IsDone()));
  return Schedule("load for next scene", &LoadableObject::LoadForNextScene);
}

ManagedBundle& ManagedBundle::LoadAsync() { return Schedule("Async load", &LoadableObject::LoadAsync); }

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
  return Schedule("Zero scene load", &LoadableObject::LoadOnZeroScene);
}

ManagedBundle& ManagedBundle::Schedule(std::string_view kind, LoadableObject& (LoadableObject::*start)()) {
  if (!PrepareLoadAction()) return *this;
  BundleLog::Info("Init {} bundle: {}", kind, Name());
  const auto load = _loader;  // It may end inside the call.
  (*load.*start)();
  return *this;
}

bool ManagedBundle::PrepareLoadAction() {
  // Name() follows the address of the current load, so a stored English bundle does not satisfy a
  // load that SetTargetLang has pointed at French.
  if (_bundle && _bundle->Name() == Name()) {
    // A load that will never run is let go, or the progress would stay at 0.
    const auto load = _loader && !_loader->HasBegun() ? std::exchange(_loader, nullptr) : _loader;
    BundleLog::Info("Already loaded bundle: {}", _bundle->Name());
    if (load) load->CallLoadDoneEvent(_bundle);
    return false;
  }
  const BundleCallback store{this, &ManagedBundle::OnBundleLoaded};
  // Removing before adding keeps a single registration when the same load is scheduled twice, and
  // stores the bundle after the callbacks added so far.
  UnsubscribeNextLoad(store).OnNextLoad(store);
  return true;
}

LoadAssetBundle& ManagedBundle::PrepareLoader(std::string url) {
  // A load that has ended would never answer whoever comes now.
  if (!_loader || _loader->HasEnded()) {
    _loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
    // Must follow the change of loader or address, because the version is set on the current load
    // and a manifest hash is looked up by its name.
    InitHash();
  } else if (!url.empty()) {
    Redirect(std::move(url));
    InitHash();
  }
  return _loader->AllowRestartAfterError(setup.allowRestartAfterErrorAttemts);
}

// Callers keep their callbacks whichever way the address changes. A replacement for a running load
// is not started here; one of the Load calls has to do that.
void ManagedBundle::Redirect(std::string url) {
  if (!_loader->HasBegun()) {
    _loader->SetURL(std::move(url));
    return;
  }
  // A running load cannot change its address, so another takes its callers over.
  const auto running = std::exchange(_loader, std::make_shared<LoadAssetBundle>(std::move(url)));
  _loader->SetWaitNetworkReachable(running->allow_wait_connection).AllowUpdateApp(running->allow_update_app_dialogue);
  _loader->OnLoadDone = running->OnLoadDone;
  // Comes after the callbacks have been copied, since the old load ends without answering them.
  running->Dispose();
}

void ManagedBundle::InitHash() {
  const BundlesSettingsData* settings = BundlesManager::Settings();
  if (settings && HasState(settings->manifest_state, ManifestLogic::CheckHashVersion)) {
    // When the manifest is known the hash is set inside this call. Otherwise it arrives later, and
    // counts only if the load has not begun by then.
    MainManifest::GetManifest({this, [this](ManifestPtr manifest) { SetHash(std::move(manifest)); }}, false);
  } else if (IsGlobalVersionFolder()) {
    _loader->SetGlobalVersion();
  } else {
    _loader->SetVersion(ConstSettings::GetVersionNumber(setup.versionFolder));
  }
}

void ManagedBundle::SetHash(ManifestPtr manifest) {
  // One that has begun meanwhile has chosen its version.
  if (manifest && _loader && !_loader->HasBegun()) _loader->SetHash(manifest->GetAssetBundleHash(Name()));
}

void ManagedBundle::OnBundleLoaded(BundlePtr bundle) {
  // A failure leaves an earlier bundle stored. The ended load stays until PrepareLoader replaces
  // it.
  if (!bundle) return BundleLog::Info("OnBundleLoaded is Null");
  Unload(true);
  _bundle = bundle;
  // Called once the bundle is stored, so these subscribers can already use TryLoadAsset, unlike
  // those for the next load.
  _eachLoad(bundle);
  // Tested after the callbacks, because one of them may have prepared a new load, which must be
  // kept.
  if (_loader && _loader->HasEnded()) _loader.reset();
  BundleLog::Info("Loaded in memory {}", bundle->ToString());
}

ManagedBundle& ManagedBundle::OnNextLoad(BundleCallback callback) {
  PrepareLoader().OnComplete(std::move(callback));
  return *this;
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const BundleCallback& callback) {
  if (_loader) _loader->OnLoadDone.Remove(callback);
  return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(BundleCallback callback) {
  _eachLoad.Add(std::move(callback));
  return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait_connection) {
  PrepareLoader().SetWaitNetworkReachable(wait_connection);
  return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
  PrepareLoader().AllowUpdateApp(allow);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
  PrepareLoader().AllowRestartAfterError(attempts);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) {
  return AllowRestartAfterError(allow ? LoadAssetBundle::kDefaultAttempts : 0);
}

ManagedBundle& ManagedBundle::SetTargetLang(Language target) {
  PrepareLoader(GetURL(target));
  return *this;
}

ManagedBundle& ManagedBundle::SetHash(Hash128 hash) {
  PrepareLoader().SetHash(hash);
  return *this;
}

std::shared_ptr<ILoadable> ManagedBundle::GetLoader() { return PrepareLoader().shared_from_this(); }

void ManagedBundle::AbortLoad() {
  // The member is emptied before Dispose, so code reached from there finds no current load. The
  // stored bundle is not touched.
  if (_loader) std::exchange(_loader, nullptr)->Dispose();
}

void ManagedBundle::Unload(bool /*unloadAllLoadedObjects*/) {
  if (!_bundle) return;
  BundleLog::Info("Unload from memory {}", _bundle->ToString());
  // The error is only reported; the bundle is released all the same.
  if (setup.dependentAllScenes) {
    BundleLog::Error(
        "{} is dependent all scenes but you call unload Bundle. You must Load again for use Assets in Bundle",
        _bundle->ToString());
  }
  _bundle.reset();
}

void ManagedBundle::Dispose() {
  AbortLoad();
  Unload(false);
}

void ManagedBundle::InitDependentLogic() {
  SceneLoaderBase::AddOffer(shared_from_this());
  // Covers the scene that is already the target at this moment; later changes come through
  // TryShow.
  if (setup.dependentAllScenes || setup.dependentScenesArray.contains(SceneLoaderBase::GetTargetSceneName())) {
    LoadForNextScene();
  }
}

// Uses the scene change only as a signal and replies Skipped on both paths. For a bundle tied to
// "Shop", entering "Shop" loads it if it is not stored, and leaving releases it when
// unloadOnOtherScenes is set. Staying in the same scene changes nothing.
OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
  BundleLog::Info("Check '{}'bundle dependencies for scene {}", Name(), target_scene);
  if (current_scene == target_scene) return OfferReply::Skipped;
  const bool isNeeded = setup.dependentScenesArray.contains(target_scene);
  if (isNeeded && !_bundle) LoadForNextScene();
  if (!isNeeded && setup.unloadOnOtherScenes) Unload(false);
  return OfferReply::Skipped;
}

bool ManagedBundle::IsNeedPrepareLoad() {
  if (setup.dependentAllScenes || !setup.awakePrepare || _bundle) return false;
  // A bundle that is unloaded between its scenes is fetched ahead only to fill the cache, so a
  // cached one needs nothing. IsCached stands last because it prepares a load, which the earlier
  // tests can avoid.
  return !setup.unloadOnOtherScenes || setup.dependentScenesArray.empty() || !IsCached();
}

bool ManagedBundle::IsCached() { return LogCached(PrepareLoader().IsCached()); }

bool ManagedBundle::IsCached(Language target, Hash128 hash) const {
  // Asks the cache directly and prepares no load, unlike the overload without arguments.
  return LogCached(BundleCache::IsVersionCached(GetURL(target), hash));
}

// A current load takes precedence over a stored bundle, so a reload shows its own progress, not 1.
float ManagedBundle::Progress() const { return _loader ? _loader->Progress() : _bundle ? 1.f : 0.f; }

std::string ManagedBundle::Name() const {
  // The load's address comes first because its language may differ from the one in force, which
  // the next line uses.
  if (_loader) return TextUtils::FileName(_loader->BundleUrl());
  if (setup.localized) return fmt::format("{}{}", NameOf(LocalizationManager::GetLanguage()), setup.path.postfix);
  return TextUtils::FileName(setup.path.postfix);
}

std::string ManagedBundle::GetURL(Language lang) const {
  // The marker "gvf" is replaced by the project's version folder and never reaches the address;
  // other values are used as they are.
  const std::string version =
      IsGlobalVersionFolder() ? LumoSettings::Settings().GlobalAssetsVersionFolder() : setup.versionFolder;
  return setup.path.Path(lang, PathInfo::GetPlatformFolderName(), version);
}

std::string ManagedBundle::ToString() const {
  return GetURL(setup.localized ? LocalizationManager::GetLanguage() : Language::None);
}

}  // namespace Lumo::AssetBundles
