/*
 * Turns the project's list of named flags into icons, shows the one for the language in force, and
 * can build a row of toggles that choose another. `Awake` parses the icons, and `OnEnable` paints
 * the current flag and then follows `OnLanguageLoaded` until `OnDisable`. A spawned `LangToggle`
 * that is switched on calls `Languages::SetLanguage`; the button does not hear of it from the
 * toggle but through that event.
 */
#include "framework/services/localization/lang_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/services/localization/languages.h"

namespace Lumo::Localization {

using Languages::Language;

// Languages without a line of their own, English and Thai among them, fall to the default: English
// gives "Language: English", and a number that is no member gives "Language: Unknown".
std::string LangButton::GetLangText(Language lang) {
  switch (lang) {
    case Language::Belarusian: return "Мова: Беларуская";
    case Language::Catalan: return "Idioma: català";
    case Language::Chinese: return "语言中文";
    case Language::Czech: return "Jazyk: čeština";
    case Language::Danish: return "Sprog: dansk";
    case Language::Dutch: return "Taal: Nederlands";
    case Language::Finnish: return "Suomalainen";
    case Language::French: return "Langue: Française";
    case Language::German: return "Sprache: Deutsche";
    case Language::Greek: return "ελληνική γλώσσα";
    case Language::Indonesian: return "Bahasa: Indonesia";
    case Language::Italian: return "lingua italiana";
    case Language::Japanese: return "日本語";
    case Language::Korean: return "언어 한국어";
    case Language::Norwegian: return "Norsk språk";
    case Language::Polish: return "Język: Polski";
    case Language::Portuguese: return "Idioma: Portugues";
    case Language::Romanian: return "limba română";
    case Language::Russian: return "Язык: Русский";
    case Language::Spanish: return "Lengua: Española";
    case Language::Turkish: return "Dil Türkçe";
    case Language::Ukrainian: return "Мова: Українська";
    case Language::Vietnamese: return "Tiếng việt";
    case Language::Hindi: return "भाषा हिंदी";
    default: return fmt::format("Language: {}", NameOf(lang));
  }
}

void LangButton::Awake() {
  if (Languages::AvailableLanguages().size() <= 1 && _setup.parentSettings) _setup.parentSettings->SetActive(false);
  _img = gameObject.Get<Image>();
  ParseIcons();
}

// Paints before it subscribes, because a change of language while the object was disabled went
// unheard. `SetSprite` writes through `_img`, so `Awake` has to come first.
void LangButton::OnEnable() {
  SetSprite(LocalizationManager::GetLanguage());
  LocalizationManager::OnLanguageLoaded.Add({this, &LangButton::SetSprite});
}

void LangButton::OnDisable() { LocalizationManager::OnLanguageLoaded.Remove({this, &LangButton::SetSprite}); }

// Entries without a sprite are passed over before their name is looked at. The order of
// `lang_array` is kept and becomes the order of the toggles.
void LangButton::ParseIcons() {
  _langIcons.clear();
  for (const auto& [name, sprite] : _setup.lang_array) {
    if (!sprite) continue;
    const Language lang = Languages::Parse(name);
    if (lang == Language::None) {
      LumoDebugExtensions::Error(LumoDebug::Localization, "Icon Key should be language name, but is: " + name);
    } else if (const auto known = std::ranges::find(_langIcons, lang, &Icon::first); known != _langIcons.end()) {
      // A repeated language keeps its first place but takes the later sprite: French A, German B,
      // french C gives French C, German B.
      known->second = sprite;
    } else {
      _langIcons.emplace_back(lang, sprite);
    }
  }
}

Sprite LangButton::GetLangSprite(Language lang) const {
  if (const auto icon = std::ranges::find(_langIcons, lang, &Icon::first); icon != _langIcons.end())
    return icon->second;
  LumoDebugExtensions::Error(LumoDebug::Localization,
                             fmt::format("Language icon not found for name: {}", NameOf(lang)));
  return {};
}

// Without a flag for the language the former picture stays, while the text still changes.
void LangButton::SetSprite(Language lang) {
  if (const Sprite flag = GetLangSprite(lang)) _img->SetSprite(flag);
  if (_setup.language_text) _setup.language_text->SetText(GetLangText(lang));
}

void LangButton::SpawnToggles() {
  if (!_setup.toggles_parrent || !_setup.toggle_template) return;
  // Lets the toggles be spawned before `Awake` has parsed the icons.
  if (_langIcons.empty()) ParseIcons();
  // Walks a copy of the list, since destroying children may change the original.
  for (Transform* child : std::vector(_setup.toggles_parrent->Children())) Destroy(child->gameObject);
  // A toggle that woke before it knew its language would hide itself.
  BuildAsleep([this] {
    for (const Icon& icon : _langIcons) SpawnToggle(icon);
  });
}

void LangButton::SpawnToggle(const Icon& icon) const {
  const auto& [lang, flag] = icon;
  GameObject& object = Instantiate(_setup.toggle_template, _setup.toggles_parrent);
  object.SetName(std::string(NameOf(lang)));
  object.transform.SetLocalScale(1.f);
  const Ref<Toggle> toggle = object.Get<Toggle>();
  if (!toggle) return;
  if (const auto image = toggle->targetGraphic.As<Image>()) image->SetSprite(flag);
  // `LangToggle::Awake` reads `lang`, so it must be set while the object is still asleep.
  if (const auto choice = object.Get<LangToggle>()) choice->lang = lang;
  if (const auto group = _setup.toggles_parrent->gameObject.Get<ToggleGroup>()) toggle->SetGroup(group);
}

void LangToggle::Awake() {
  if (!Languages::IsAvailable(lang)) return gameObject.SetActive(false);
  Toggle& toggle = *gameObject.Get<Toggle>();
  // Switched on before the handler is added, so that showing the current choice does not set the
  // language again.
  if (lang == LocalizationManager::GetLanguage()) toggle.SetIsOn(true);
  toggle.OnValueChanged.Add({this, &LangToggle::OnValueChanged});
}

// Switching off is ignored: when the choice moves within a group, only the toggle that goes on
// sets a language.
void LangToggle::OnValueChanged(bool enabled) {
  if (enabled) Languages::SetLanguage(lang);
}

}  // namespace Lumo::Localization
