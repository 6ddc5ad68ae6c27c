/*
 * Builds the list of configured bundles on first use and steers their loading. StaticAwake asks
 * for the manifest, whose callback ties the bundles to their scenes and waits for the zero scene
 * to be unloaded. That event starts PrepareNext, which passes itself on as the completion callback
 * and so works through the list one load at a time. A bundle's place in the settings is its index
 * throughout.
 */
#include "framework/services/bundles/bundles_manager.h"

#include <nlohmann/json.hpp>

#include "engine/scene/resources.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/interface/canvas_constructor.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/awake_static.h"
#include "framework/services/bundles/main_manifest.h"
#include "platform/json.h"

// The record is JSON: fields under their own names, enumerations as numbers, and defaults for what is left out.

namespace Lumo::AssetBundles {

static void from_json(const nlohmann::json& record, ManagedBundle::Setup& bundle) {
  const auto read = [&record](const char* name, auto& field) { field = Platform::Json::Value(record, name, field); };
  // Unlike the fields below, the path as a whole has no default: at() throws when it is missing,
  // while a missing prefix or postfix becomes an empty string.
  bundle.path = {record.at("path").value("prefix", ""), record.at("path").value("postfix", "")};
  read("versionFolder", bundle.versionFolder);
  read("allowRestartAfterErrorAttemts", bundle.allowRestartAfterErrorAttemts);
  read("dependentScenesArray", bundle.dependentScenesArray);
  read("dependentAllScenes", bundle.dependentAllScenes);
  read("localized", bundle.localized);
  read("awakePrepare", bundle.awakePrepare);
  read("unloadOnOtherScenes", bundle.unloadOnOtherScenes);
}

static void from_json(const nlohmann::json& record, BundlesSettingsData& settings) {
  const auto read = [&record](const char* name, auto& field) { field = Platform::Json::Value(record, name, field); };
  read("manifest_state", settings.manifest_state);
  read("update_manifest_delay", settings.update_manifest_delay);
  read("debug_mode", settings.debug_mode);
  read("wait_network_for_sounds", settings.wait_network_for_sounds);
  read("global_bundle_storage_alernativePath", settings.global_bundle_storage_alernativePath);
  // A list given here takes the place of the two default bundles, so its first two entries must
  // fit localizedBundle (0) and nonLocalizedBundle (1).
  read("bundles", settings.bundles);
}

namespace BundlesManager {
namespace {

std::optional<BundlesSettingsData> settings;
std::vector<std::shared_ptr<ManagedBundle>> bundles;
// The next bundle that PrepareNext will look at. It only grows, so each bundle is considered once
// in a run.
int prepareNowIndex = 0;

void Init() {
  static bool isInitialized = false;
  // The flag is set before the storage setting is checked, so the outcome of the first call holds
  // for the whole run, and a nested call returns at once.
  if (std::exchange(isInitialized, true) || !LumoSettings::Settings().asset_bundle_storage_enabled) return;
  // The defaults go in first, so the settings hold a value even when there is no record or parsing
  // it throws.
  settings.emplace();
  if (const auto text = Resources::Read("AssetBundlesSettings")) {
    Utils::Try("Read AssetBundlesSettings",
               [&] { settings = Platform::Json::Parse(*text).get<BundlesSettingsData>(); });
  }
  LumoDebugExtensions::SetEnabled(LumoDebug::AssetBundles, settings->debug_mode);
  for (const ManagedBundle::Setup& setup : settings->bundles) bundles.push_back(std::make_shared<ManagedBundle>(setup));
}

const std::vector<std::shared_ptr<ManagedBundle>>& Bundles() {
  Init();
  return bundles;
}

// Takes itself off the event once the zero scene has gone, so that later unloads do not start a
// second chain of downloads.
void ZeroSceneUnload(const std::string& scene) {
  if (scene != SceneLoaderBase::zero_scene) return;
  SceneManager::OnSceneUnloaded.Remove(&ZeroSceneUnload);
  PrepareNext();
}

}  // namespace

BundlesSettingsData* Settings() {
  Init();
  return settings ? &*settings : nullptr;
}

void StaticAwake() {
  AwakeStatic::Done();
  if (LumoSettings::AllowedAssetBundles()) MainManifest::GetManifest(&PrepareLoaders, false);
}

// Only the moment of the manifest's arrival counts here: null, given when there is none, leads to
// the same steps.
void PrepareLoaders(ManifestPtr /*manifest*/) {
  for (const auto& bundle : Bundles()) bundle->InitDependentLogic();
  SceneManager::OnSceneUnloaded.Add(&ZeroSceneUnload);
}

void PrepareNext(BundlePtr) {
  while (prepareNowIndex < CountBundles()) {
    // The index moves on before the load starts, so the completion continues with the following
    // bundle even when this one failed. With two bundles of which only the second needs preparing,
    // 0 is skipped, 1 is loaded with the index at 2, and its completion finds nothing left.
    const int index = prepareNowIndex++;
    if (GetBundle(index).IsNeedPrepareLoad()) return LoadAsync(index, &PrepareNext);
  }
}

int PrepareNowIndex() { return prepareNowIndex; }

// A negative index turns into a huge one in the cast, so at() throws for it as well.
ManagedBundle& GetBundle(int index) { return *Bundles().at(static_cast<std::size_t>(index)); }

ManagedBundle* GetBundle(std::string_view postfix) {
  for (const auto& bundle : Bundles()) {
    // The whole postfix must match, and the first of several equal ones wins. The list keeps
    // ownership of the bundle.
    if (bundle->setup.path.postfix == postfix) return bundle.get();
  }
  return nullptr;
}

int CountBundles() { return static_cast<int>(Bundles().size()); }

void LoadForNextScene(int bundleIndex, BundleCallback completed) {
  // The callback is attached before the load starts, so even a load that ends within the call
  // finds it.
  GetBundle(bundleIndex).OnNextLoad(std::move(completed)).LoadForNextScene();
}

void LoadAsync(int bundleIndex, BundleCallback completed) {
  GetBundle(bundleIndex).OnNextLoad(std::move(completed)).LoadAsync();
}

void UpdateAndReloadAllBundles() {
  MainManifest::GetManifest(&MainManifest::UpdateAvailableLanguagesList, true);
  // The cast picks the overload that takes a manifest. It does nothing on null, so the bundles in
  // use stay loaded when no manifest can be had.
  MainManifest::GetManifest(static_cast<void (*)(ManifestPtr)>(&ReloadAllBundlesAndScene), false);
}

void ReloadAllBundlesAndScene(ManifestPtr manifest) {
  if (manifest) ReloadAllBundlesAndScene();
}

void ReloadAllBundlesAndScene() {
  for (const auto& bundle : Bundles()) {
    if (!bundle->IsLoaded()) continue;
    // It comes straight back, so this is no misuse even when every scene needs it.
    const bool dependentAllScenes = std::exchange(bundle->setup.dependentAllScenes, false);
    bundle->Unload(false);
    // Restored before the new load is asked for, which therefore sees the configured value.
    bundle->setup.dependentAllScenes = dependentAllScenes;
    bundle->LoadForNextScene();
  }
  // Comes last, since the bundles must be asked for before the scene that they are meant for.
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void AddReloadBundlesToHiddenMenu(RectTransform& parent) {
  CanvasConstructor::AddButton(parent, "Update bundles", &UpdateAndReloadAllBundles);
}

}  // namespace BundlesManager
}  // namespace Lumo::AssetBundles
