/*
 * Turns delivered bundles into two sets of clips, one for the language and one for no language.
 * The constructor asks for the manifest, whose answer starts the bundle of no language and then
 * picks a language. InitLanguage moves target_lang and schedules that language's bundle;
 * LoadAudioAsync hands what arrives to LoadClips, which fills the set a frame later. A newer
 * request can overtake a load, so localized clips are checked against target_lang before they are
 * stored.
 */
#include "framework/services/bundles/localization_bundles.h"

#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/main_manifest.h"
#include "framework/services/localization/languages.h"

namespace Lumo::AssetBundles {
namespace {

using Languages::Language;

ManagedBundle& LanguageBundle() { return BundlesManager::GetBundle(BundlesManager::localizedBundle); }

bool WaitsForNetwork() { return BundlesManager::Settings()->wait_network_for_sounds; }

}  // namespace

std::string LocalizationBundles::GetLangBundlePath(Language language) {
  return language == Language::None ? "" : LanguageBundle().setup.path.Path(language);
}

LocalizationBundles::LocalizationBundles() {
  // The answer comes inside this call when the manifest is already known or its logic is disabled,
  // so InitMainManifest may run before the constructor ends.
  MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest}, false);
}

void LocalizationBundles::InitMainManifest(ManifestPtr manifest) {
  BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)
      .OnEachLoad({this, &LocalizationBundles::InitNonLanguage})
      // Those for each load hear only of a success.
      .OnNextLoad({this,
                   [this](BundlePtr bundle) {
                     if (!bundle) InitNonLanguage(nullptr);
                   }})
      .WaitNetworkReachable(WaitsForNetwork())
      .LoadOnZeroScene();
  // Done before InitLanguage, which tests the availability of a language once the manifest is
  // loaded.
  MainManifest::UpdateAvailableLanguagesList(manifest);
  InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required_lang) {
  if (required_lang == target_lang) return;
  // The outdated load ends without callbacks, so its bundle cannot reach OnLanguageBundle under
  // the new target.
  if (target_lang != Language::None) LanguageBundle().AbortLoad();

  const Language main = Languages::GetMainLanguage();
  const bool hasManifest = MainManifest::GetState() == MainManifest::State::Loaded;
  if (hasManifest && !Languages::IsAvailable(required_lang)) {
    // With English loaded and German on its way, a request for an unavailable French ends here:
    // German has been aborted, and the target returns to English without a load.
    if (loaded_lang != Language::None) return SetTarget(loaded_lang);
    if (required_lang == main) {
      return LumoDebugExtensions::Error(
          LumoDebug::Localization,
          fmt::format("Initialization language are skipped because {} bundles not found.", NameOf(main)));
    }
    required_lang = main;
  }
  SetTarget(required_lang);
  // The clips are still in place when a switch to another language is taken back before that one's
  // clips arrive.
  if (required_lang == loaded_lang) return;

  // Without a manifest the language may simply have no bundle, which is no reason to ask for an update.
  const bool mustExist = hasManifest || required_lang == main;
  LanguageBundle()
      .SetTargetLang(required_lang)
      .OnNextLoad({this, &LocalizationBundles::OnLanguageBundle})
      // The calls after it prepare the load again, which gives it the bundle's own attempts.
      .AllowRestartAfterError(mustExist)
      .AllowUpdateApp(mustExist)
      .WaitNetworkReachable(WaitsForNetwork())
      .LoadOnZeroScene();
}

void LocalizationBundles::SetTarget(Language lang) {
  target_lang = lang;
  OnTargetChanged(lang);
}

Language LocalizationBundles::GetLoadedLang() const {
  return target_lang == Language::None ? Languages::DetectLanguage(true) : target_lang;
}

void LocalizationBundles::OnLanguageBundle(BundlePtr loaded_bundle) {
  if (loaded_bundle) return LoadAudioAsync(std::move(loaded_bundle), target_lang);
  if (BundlesManager::Settings()->debug_mode)
    LumoDebugExtensions::Warning(LumoDebug::Localization, "InitLanguage failure - AssetBundle is null!");
  if (loaded_lang != Language::None) return;
  const Language main = Languages::GetMainLanguage();
  if (target_lang == main) return SetReadyLanguage(main, false);
  // With no target, InitLanguage skips AbortLoad and does not dispose of the load whose callback
  // is running. The fallback cannot go round in circles, because a failure of the main language
  // returns above.
  target_lang = Language::None;
  InitLanguage(main);
}

void LocalizationBundles::InitNonLanguage(BundlePtr loaded_bundle) {
  if (!loaded_bundle)
    return LumoDebugExtensions::Error(LumoDebug::Localization, "InitNonLanguage failure - AssetBundle is null!");
  LoadAudioAsync(std::move(loaded_bundle), Language::None);
}

void LocalizationBundles::LoadAudioAsync(BundlePtr bundle, Language lang) {
  const std::string name = "Clips of " + bundle->Name();
  std::make_shared<LoadableObject::LoadableEnumerator>(LoadClips(std::move(bundle), lang), name)
      ->LoadAsync()
      .LoadForNextScene();
}

Routine LocalizationBundles::LoadClips(BundlePtr bundle, Language lang) {
  const Ref<LocalizationBundles> self = this;
  co_await NextFrame();
  const bool localized = lang != Language::None;
  // During the awaited frame the object may go or another language may be asked for; the clips are
  // then dropped. Those of no language skip the language test.
  if (self && (!localized || lang == target_lang)) BufferClips(bundle->LoadAllClips(), localized);
}

void LocalizationBundles::BufferClips(const std::vector<AudioClipPtr>& clips, bool localized) {
  Sounds& sounds = localized ? language_sounds : nonlanguage_sounds;
  // An empty bundle leaves the earlier clips in place.
  if (clips.empty()) {
    LumoDebugExtensions::Error(LumoDebug::Localization, fmt::format("{} AssetBundle have no AudioClips",
                                                                    localized ? "Localized" : "Non-Localized"));
  } else {
    sounds.clear();
    for (const AudioClipPtr& clip : clips) AddSound(clip, sounds);
  }
  if (localized) SetReadyLanguage(target_lang, true);
}

void LocalizationBundles::LanguageBundleFreeMemory() {
  language_sounds.clear();
  LanguageBundle().Unload(true);
  // The target stays as it was, so IsLanguageReady no longer holds for it.
  loaded_lang = Language::None;
}

}  // namespace Lumo::AssetBundles
