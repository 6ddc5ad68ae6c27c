/*
 * Tests that a settings slider writes its label and value in the current language, and falls back
 * to built-in English words where the table has none. The fixture ships a full German table and an
 * almost empty English one before it boots. For each language a helper waits for the table to
 * load, builds a quality and a volume slider, and collects their texts for comparison.
 */
#include "game/shell/menu/ui_settings_slider.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/services/localization/localization_manager.h"
#include "game/shell/progress/game_settings.h"
#include "tests/framework/services/services_fixture.h"

namespace {

using Platformer::UI::UISettingsSlider;
using testing::ElementsAre;
using Type = UISettingsSlider::SettingSliderType;

class SettingsSlider : public ServicesTest {
 protected:
  SettingsSlider() {
    Settings().locale_text_format = Lumo::TextFormat::JsonSingleRoot;
    Settings().available_languages = {Language::English, Language::German};
    // English leaves the slider's words out, and gets them all the same.
    Ship("LanguageText/Textenglish.json", R"({"data": [{"key": "stg_on", "text": "On"}]})");
    // The percent pattern has a space before the sign and the built-in English one has none, so
    // the volume text also tells which of the two was used.
    Ship("LanguageText/Textgerman.json", R"({"data": [{"key": "stg_quality", "text": "Qualität"},
        {"key": "stg_low", "text": "Niedrig"}, {"key": "stg_mid", "text": "Mittel"}, {"key": "stg_high", "text": "Hoch"},
        {"key": "stg_percent", "text": "{} %"}]})");
    Boot();
    // The volume slider is not moved by the test, so this stored value is what it shows, as 30.
    GameSettings::SetSoundsVol(0.3f);
  }

  /// The quality slider's label and value at the lowest level, and the volume slider's value.
  static std::vector<std::string> WordsIn(Language language) {
    Languages::SetLanguage(language);
    // The table is loaded over several frames; sliders built before it is in could still show the
    // words of the language before.
    EXPECT_TRUE(RunUntil([language] { return Lumo::LocalizationManager::LoadedTextLang() == language; }))
        << NameOf(language);
    std::vector<std::string> words;
    for (const Type type : {Type::GraphicQuality, Type::EffectVolume}) {
      GameObject& object = GameObject::Create("Slider");
      Text& label = GameObject::Create("Label").Add<Text>();
      Text& value = GameObject::Create("Value").Add<Text>();
      // Quality has the three levels 0, 1 and 2, while a volume runs from 0 to 1.
      object.Add<Slider>(Slider::Setup{.maxValue = type == Type::GraphicQuality ? 2.f : 1.f});
      UISettingsSlider& slider = object.Add<UISettingsSlider>(UISettingsSlider::Setup{label, type, value});
      if (type == Type::GraphicQuality) {
        // Set by hand so that the word does not depend on the quality that happens to be stored.
        slider.SetSliderValue(0);
        words.insert(words.end(), {label.GetText(), value.GetText()});
      } else {
        words.push_back(value.GetText());
      }
      Destroy(object);
    }
    return words;
  }
};

// German comes first, so the English run also shows that no German word is left behind when the
// new table lacks it.
TEST_F(SettingsSlider, SpeaksTheWordsOfTheLanguagesTableElseEnglish) {
  EXPECT_THAT(WordsIn(Language::German), ElementsAre("Qualität", "Niedrig", "30 %"));
  EXPECT_THAT(WordsIn(Language::English), ElementsAre("Quality", "Low", "30%"));
}

}  // namespace
