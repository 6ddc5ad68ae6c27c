/*
 * Fetches the manifest bundle, keeps its manifest in one shared instance with a state, and derives
 * the available languages from it. GetManifest answers from that instance, joins a download in
 * progress, or starts a new one under a version made from a stored counter. BufferManifest takes
 * the result before the caller's callback runs, so callbacks may rely on GetState.
 */
#include "framework/services/bundles/main_manifest.h"

#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/core/utility/utils.h"
#include "framework/services/bundles/bundles_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace Lumo::AssetBundles {
namespace {

using Languages::Language;

constexpr std::string_view kManifestAsset = "AssetBundleManifest";

const PathInfo& LanguageBundlePath() { return BundlesManager::GetBundle(BundlesManager::localizedBundle).setup.path; }

}  // namespace

std::string LoadManifestBundle::GetMainManifestURL() {
  // The prefix comes from the language bundle's setup and the platform folder's name takes the
  // place of the postfix, so changing that setup moves the manifest too.
  return PathInfo{LanguageBundlePath().prefix, PathInfo::GetPlatformFolderName()}.Path(Language::None);
}

LoadManifestBundle::LoadManifestBundle(std::string manifest_url) : LoadAssetBundle(std::move(manifest_url)) {
  // The first two calls return the base type, so this OnComplete is the base's and receives the
  // bundle, not the manifest.
  AllowUpdateApp(false).AllowRestartAfterError(0).OnComplete({this, &LoadManifestBundle::OnBundleLoadDone});
}

LoadManifestBundle& LoadManifestBundle::OnComplete(ManifestCallback callback) {
  // This already holds while the callbacks run, so one added from inside another is answered at
  // once. The manifest is null after a failed load.
  if (HasEnded()) {
    callback(_manifest);
  } else {
    _onManifestLoaded.Add(std::move(callback));
  }
  return *this;
}

bool LoadManifestBundle::IsUsable(const AssetBundle& bundle) const {
  return bundle.LoadAsset<ManifestPtr>(kManifestAsset) != nullptr;
}

void LoadManifestBundle::OnBundleLoadDone(BundlePtr bundle) {
  _manifest = bundle ? bundle->LoadAsset<ManifestPtr>(kManifestAsset) : nullptr;
  std::exchange(_onManifestLoaded, {})(_manifest);
  // Only the manifest is needed from now on; the archive it came in can go.
  if (bundle) {
    // The pointer is weak, so the pending call does not prolong the load's life and does nothing
    // if the load has gone.
    NextFrameCall::Add([load = weak_from_this()] {
      if (const auto self = load.lock()) static_cast<LoadManifestBundle&>(*self).ReleaseBundle();
    });
  }
}

namespace MainManifest {
namespace {

/// The stored counter runs from 1 to this, and round again.
constexpr int kCounterPeriod = 15;

ManifestPtr instance;
State manifest_state = State::Empty;
std::shared_ptr<LoadManifestBundle> loader;

/// The counter that the manifest is cached under, advanced first when it is time for a fresh one.
int NextCacheCounter(bool force) {
  const int days = BundlesManager::Settings()->update_manifest_delay;
  const int stored = std::max(Platform::Preferences::GetInt(lastManifestCachePref), 0);
  // Only the Empty state can be due. After Unload the state is Unloaded, so an unforced reload
  // keeps the counter and can be served from the cache.
  const bool isDue =
      manifest_state == State::Empty && (days <= 0 || Utils::HasTimePassed(timeCheckManifestPref, days, true));
  const bool isOnline = Platform::Device().reachability() != Platform::Reachability::NotReachable;
  // The last value of a round is cached as it was stored, and so must be looked for as that.
  if (!isOnline || !(force || isDue)) return stored == kCounterPeriod ? stored : stored % kCounterPeriod;

  // A stored 0 becomes 1, 14 becomes 15, and 15 goes back to 1.
  const int counter = stored % kCounterPeriod + 1;
  Platform::Preferences::SetInt(lastManifestCachePref, counter);
  if (days > 0) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
  return counter;
}

}  // namespace

std::shared_ptr<LoadManifestBundle> GetManifest(ManifestCallback result_call, bool force_up_version) {
  if (!result_call) throw std::invalid_argument("resul_call");
  if (!force_up_version && (manifest_state == State::Loaded || manifest_state == State::NotFound)) {
    result_call(instance);
    return nullptr;
  }
  // A forced request joins a running download as well, without advancing the counter again.
  if (loader && !loader->HasEnded()) {
    loader->OnComplete(std::move(result_call));
    return loader;
  }
  if (!IsEnabledManifestLogic()) {
    // Stores NotFound, so later unforced requests are answered from the first branch.
    BufferManifest(nullptr);
    result_call(nullptr);
    return nullptr;
  }

  // Taken before the state is reset, because NextCacheCounter tells Empty from Unloaded.
  const auto counter = static_cast<std::uint32_t>(NextCacheCounter(force_up_version));
  manifest_state = State::Empty;
  // The local pointer keeps the load alive if it ends inside LoadOnZeroScene, since BufferManifest
  // resets the shared one.
  const auto download = loader = std::make_shared<LoadManifestBundle>();
  // BufferManifest is added first, so that the instance and state are set when the caller is
  // answered. The version is the assets version times the counter plus one: for assets version 7,
  // counter 0 gives 7 and counter 4 gives 35. The added one keeps a counter of 0 from wiping out
  // the assets version.
  download->OnComplete(&BufferManifest)
      .OnComplete(std::move(result_call))
      .SetVersion(LumoSettings::Settings().GlobalAssetsVersion() * (counter + 1))
      .SetWaitNetworkReachable(BundlesManager::Settings()->wait_network_for_sounds)
      .LoadOnZeroScene();
  return download;
}

void CallResult::Call() const { callback(instance); }

State GetState() { return manifest_state; }

bool IsEnabledManifestLogic() {
  const BundlesSettingsData* settings = BundlesManager::Settings();
  return settings && !HasState(settings->manifest_state, ManifestLogic::Disabled);
}

void BufferManifest(ManifestPtr manifest) {
  instance = std::move(manifest);
  manifest_state = instance ? State::Loaded : State::NotFound;
  loader.reset();
}

void Unload() {
  instance.reset();
  manifest_state = State::Unloaded;
}

void UpdateAvailableLanguagesList(ManifestPtr manifest) {
  // The editor keeps the languages that it is set up with.
  if (manifest && !LoadAssetBundle::IsEditor() &&
      HasState(BundlesManager::Settings()->manifest_state, ManifestLogic::CheckLanguages)) {
    // The result is dereferenced unchecked because only a null manifest gives none, and that is
    // ruled out above.
    LumoSettings::Settings().available_languages = *GetAvailableInManifes(manifest);
  }
}

std::optional<std::vector<Language>> GetAvailableInManifes(const ManifestPtr& manifest,
                                                           std::vector<std::string>* not_localized_result) {
  if (!manifest) {
    if (Platform::Device().development) {
      Log::Warning(
          "Main Asset Bundle Manifest are not found and added available languages skipped.\nAsset Bundle with main "
          "Manifest must be placed: {}",
          LoadManifestBundle::GetMainManifestURL());
    }
    return std::nullopt;
  }
  std::vector<Language> languages = LumoSettings::Settings().localized_local_storage;
  const std::size_t postfixLength = LanguageBundlePath().postfix.size();
  for (const auto& [name, hash] : manifest->bundles) {
    // Cuts as many characters as the postfix has, without comparing them: with a postfix of four,
    // "English_snd" leaves "English". The minimum keeps a shorter name from wrapping the unsigned
    // length round.
    const Language lang = Languages::Parse(name.substr(0, name.size() - std::min(name.size(), postfixLength)));
    if (lang == Language::None) {
      if (not_localized_result) not_localized_result->push_back(name);
    } else if (std::ranges::count(languages, lang) == 0) {
      languages.push_back(lang);
    }
  }
  return languages;
}

}  // namespace MainManifest
}  // namespace Lumo::AssetBundles
