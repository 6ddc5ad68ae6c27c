/*
 * Carries a value between the slider's handle, its texts and a setting. Enabling reads the setting
 * into _currValue and moves the handle there; a change of the slider updates _currValue and the
 * texts; lifting the finger writes _currValue to the setting. SetSliderValue goes the other way
 * round, storing a quality first and showing it after.
 */
#include "game/shell/menu/ui_settings_slider.h"

#include "engine/render/quality.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/services/localization/localization_manager.h"
#include "game/shell/progress/constants.h"
#include "game/shell/progress/game_settings.h"
#include "platform/preferences.h"

namespace Platformer::UI {
namespace {

using enum UISettingsSlider::SettingSliderType;
using Lumo::LocalizationManager::GetString;

/// The words come from the language's table, so that any language the settings offer has its own; these are the
/// English words, for a table that lacks them.
struct Words {
  std::string_view key;
  std::string_view english;
};
constexpr Words kQuality{"stg_quality", "Quality"};
// Indexed by quality level, so the order counts, and a level added to Quality needs its word here.
constexpr std::array kLevels{Words{"stg_low", "Low"}, Words{"stg_mid", "Mid"}, Words{"stg_high", "High"}};
/// Where the number goes, with the sign where the language puts it: "{}%" in English, "{} %" in Russian.
constexpr Words kPercent{"stg_percent", "{}%"};

std::string Said(const Words& words) { return GetString(words.key, words.english); }

std::string Percentage(float share) {
  std::string form = Said(kPercent);
  const std::string number = fmt::format("{:.0f}", share * 100.f);
  const std::size_t place = form.find("{}");
  // A share of 0.35 gives 35, which replaces the braces, so "{} %" becomes "35 %". A form without
  // braces gets the number in front.
  return place == std::string::npos ? number + form : form.replace(place, 2, number);
}

void ApplyQuality(int level) {
  Quality::SetLevel(level);
  Platform::Preferences::SetInt(Constants::GraphicsQuality, level);
}

}  // namespace

void UISettingsSlider::Awake() {
  _slider = gameObject.Get<Slider>();
  _slider->OnValueChanged.Add({this, &UISettingsSlider::OnValueChanged});
}

void UISettingsSlider::OnEnable() {
  _currValue = ReadSetting();
  UpdateSliderValue();
  RefreshTexts();
}

float UISettingsSlider::ReadSetting() const {
  switch (_setup.currType) {
    // Sound that is switched off shows as 0, whatever volume is stored.
    case VoiceVolume: return GameSettings::IsMusicEnabled() ? GameSettings::GetMusicVol() : 0.f;
    case EffectVolume: return GameSettings::IsSoundsEnabled() ? GameSettings::GetSoundsVol() : 0.f;
    case GraphicQuality: return static_cast<float>(Quality::Level());
    case Vibration: return GameSettings::IsVibroEnabled() ? 1.f : 0.f;
    default: return _currValue;
  }
}

void UISettingsSlider::OnValueChanged(float value) {
  _currValue = value;
  RefreshTexts();
}

void UISettingsSlider::OnPointerUp(const PointerEvent& /*event*/) {
  switch (_setup.currType) {
    case VoiceVolume:
    case EffectVolume:
      GameSettings::SetSoundsVol(_currValue);
      GameSettings::SetMusicVol(_currValue);
      // At 0 this mutes; a higher value unmutes, so dragging the handle up again brings the sound
      // back.
      GameSettings::EnableSounds(_currValue > 0.f);
      break;
    // The cast drops the fraction: 1.9 becomes level 1.
    case GraphicQuality: ApplyQuality(static_cast<int>(_currValue)); break;
    case Vibration: GameSettings::EnableVibro(_currValue > 0.f); break;
    case DmgVisualization: break;
  }
}

void UISettingsSlider::SetSliderValue(int quality) {
  ApplyQuality(quality);
  // Called directly, so that the kept value and the texts follow without the slider, which is not
  // fetched until this object's own Awake.
  OnValueChanged(static_cast<float>(quality));
}

void UISettingsSlider::UpdateSliderValue() { _slider->SetValue(_currValue); }

void UISettingsSlider::RefreshTexts() {
  _setup.label->SetText(Said(kQuality));
  Text& value = *_setup.valueText;
  switch (_setup.currType) {
    case GraphicQuality:
      // A level outside the range leaves the text as it was.
      if (const int level = static_cast<int>(_currValue); level >= 0 && level < Quality::kLevelCount) {
        value.SetText(Said(kLevels[static_cast<std::size_t>(level)]));
      }
      break;
    case Vibration:
    case DmgVisualization: value.SetText(GetString(_currValue > 0.f ? "stg_on" : "stg_off")); break;
    default: value.SetText(Percentage(_currValue));
  }
}

}  // namespace Platformer::UI
