/*
 * Fills a `Text` from the localization table when its object is enabled and again at each
 * `OnLanguageLoaded`, until it is disabled.
 */
#include "framework/services/localization/language_text.h"

#include "engine/ui/text.h"
#include "framework/services/localization/localization_manager.h"

namespace Lumo::Localization {

static std::span<const EnumName<LanguageText::AliasNames>> EnumNames(LanguageText::AliasNames) {
  static constexpr EnumName<LanguageText::AliasNames> names[] = {{LanguageText::AliasNames::play_btn, "play_btn"}};
  return names;
}

void LanguageTextBase::OnEnable() {
  // Catches up with changes missed while disabled. `None` is a mere placeholder, as both versions
  // of `Refresh` here ignore the argument.
  Refresh(Languages::Language::None);
  LocalizationManager::OnLanguageLoaded.Add({this, &LanguageTextBase::Refresh});
}

void LanguageTextBase::OnDisable() { LocalizationManager::OnLanguageLoaded.Remove({this, &LanguageTextBase::Refresh}); }

void LanguageTextKey::Refresh(Languages::Language /*lang*/) {
  Text& text = *gameObject.Get<Text>();
  // Must run before `SetText` overwrites the original wording. Once filled, the default is kept,
  // so a later refresh does not take a translation for it.
  if (_setup.defaultValue.empty()) _setup.defaultValue = text.GetText();
  text.SetText(LocalizationManager::GetString(_setup.text_key, _setup.defaultValue));
}

void LanguageText::Refresh(Languages::Language /*lang*/) {
  gameObject.Get<Text>()->SetText(LocalizationManager::GetString(Utils::NameOf(_setup.alias)));
}

}  // namespace Lumo::Localization
