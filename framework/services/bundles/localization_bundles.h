#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/time/routine.h"
#include "framework/services/bundles/asset_bundle.h"
#include "framework/services/localization/localization_storage.h"

namespace Lumo::AssetBundles {

/// The storage whose clips are downloaded. A download takes time, so the language in force is the target, the one that
/// was asked for, while the loaded language is the one whose clips are in place.
class LocalizationBundles final : public Localization::LocalizationStorage {
 public:
  /// Deprecated! Use `BundlesManager::GetBundle(0).setup.path.Path(language)` instead.
  static std::string GetLangBundlePath(Languages::Language language);

  LocalizationBundles();

  /// Does nothing: the first language is chosen when the manifest is known.
  void InitLanguage() override {}
  void InitLanguage(Languages::Language required_lang) override;
  Languages::Language GetLoadedLang() const override;
  bool IsLanguageReady() const override { return target_lang == loaded_lang && LocalizationStorage::IsLanguageReady(); }

  void LanguageBundleFreeMemory();

  Event<Languages::Language> OnTargetChanged;
  /// Asked for, and loading or in force.
  Languages::Language target_lang = Languages::Language::None;

 private:
  void InitMainManifest(ManifestPtr manifest);
  void SetTarget(Languages::Language lang);
  void OnLanguageBundle(BundlePtr loaded_bundle);
  void InitNonLanguage(BundlePtr loaded_bundle);
  /// The next scene change waits for the clips. `None` stands for those of no language.
  void LoadAudioAsync(BundlePtr bundle, Languages::Language lang);
  Routine LoadClips(BundlePtr bundle, Languages::Language lang);
  void BufferClips(const std::vector<AudioClipPtr>& clips, bool localized);
};

}  // namespace Lumo::AssetBundles
