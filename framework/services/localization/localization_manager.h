#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/localization/localization_storage.h"
#include "framework/services/localization/text_format.h"

namespace Lumo::Localization {
struct LocalizationText;
}

/// Texts by key and sound clips by name, in the player's language. A key or a name that does not exist is also
/// reported through `Resources::ReportMissing`.
namespace Lumo::LocalizationManager {

inline constexpr std::string_view earlyTryMessage =
    "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
    "scene.";

/// The language's clips are in place. A table that is still being fetched arrives later, without an event.
inline SafeEvent<Languages::Language>& OnLanguageLoaded = Localization::LocalizationStorage::OnLanguageLoaded;

/// With `None` the storage decides on the language.
void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage_handler, Languages::Language target);
/// Null until start-up has run.
Localization::LocalizationStorage* Storage();
/// Null until the first table has loaded.
const Localization::LocalizationText* Table();
Languages::Language LoadedTextLang();

void SetLanguage(Languages::Language lang);
Languages::Language GetLanguage();

std::string GetString(std::string_view key, std::string_view defValue = "####");
/// Whatever the name's case; a language's clip comes before one of no language. Null when there is none.
AudioClipPtr GetSound(std::string_view name);
void AddSound(AudioClipPtr clip, bool multilanguage);

/// Starts loading the language's table; the next scene change waits for it.
void InitLanguageText(Languages::Language lang);
/// `result` is none after a failure. What comes for a language that is no longer wanted is dropped.
void ResultLoadTextHandler(const std::optional<Localization::LocalizationText>& result, Languages::Language lang);
std::string_view FileExtension(TextFormat format);

}  // namespace Lumo::LocalizationManager
