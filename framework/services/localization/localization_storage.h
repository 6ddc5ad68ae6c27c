#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "framework/core/events/safe_event.h"
#include "framework/services/localization/language.h"

namespace Lumo::Localization {

/// Holds the sound clips, of the loaded language and of none, and announces each language that becomes ready.
class LocalizationStorage : public Object {
 public:
  /// By name in lower case.
  using Sounds = std::unordered_map<std::string, AudioClipPtr>;

  static inline SafeEvent<Languages::Language> OnLanguageLoaded;

  /// A second clip of a name is refused with an error line.
  static void AddSound(AudioClipPtr clip, Sounds& list);

  /// Loads the language that the storage decides on.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Languages::Language required_lang) = 0;
  virtual Languages::Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const { return loaded_lang != Languages::Language::None; }
  virtual bool TryGetSoundLang(std::string_view name, AudioClipPtr& result) const;
  /// While there are no such clips at all it succeeds without one, so that their absence is not an error per sound.
  virtual bool TryGetSoundNonLang(std::string_view name, AudioClipPtr& result) const;

  /// Marks the language as loaded, starts loading its texts and announces it.
  void SetReadyLanguage(Languages::Language lang, bool save);

  Sounds language_sounds;
  Sounds nonlanguage_sounds;
  Languages::Language loaded_lang = Languages::Language::None;
};

/// The clips that ship with the application. A language is ready as soon as it is asked for.
class LocalizationResources final : public LocalizationStorage {
 public:
  static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";
  static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";

  LocalizationResources();

  void InitLanguage() override;
  void InitLanguage(Languages::Language required_lang) override;

 private:
  void InitLanguageSounds(Languages::Language required_lang);
};

namespace InitLocalization {

/// Load-time hook: creates the storage that the settings ask for.
void Init();

}  // namespace InitLocalization

}  // namespace Lumo::Localization
