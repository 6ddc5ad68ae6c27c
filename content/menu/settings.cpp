#include "content/menu/settings.h"

#include "content/interface/kit.h"
#include "content/palette.h"
#include "engine/render/quality.h"
#include "framework/services/audio/audio_widgets.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/language_text.h"
#include "game/driving/sound/audio_controller.h"
#include "game/shell/menu/ui_settings_slider.h"

namespace Content::Ui {
namespace {

using Languages::Language;
using Lumo::AudioController;
using Lumo::Audio::AudioToggle;
using Lumo::Audio::ButtonClickSound;
using Platformer::UI::UISettingsSlider;
using SliderType = UISettingsSlider::SettingSliderType;

constexpr float kSwitchSize = 108.f;

/// Lets a slider's words follow the flags beside it.
class SliderTranslation final : public Lumo::Localization::LanguageTextBase {
  void Refresh(Language /*language*/) override { gameObject.Get<UISettingsSlider>()->RefreshTexts(); }
};

/// Mutes the music for good. It keeps looking at the setting, which the volume slider changes too.
class MusicSwitch final : public Component {
  void Awake() override { gameObject.Get<Toggle>()->OnValueChanged.Add(&AudioController::EnableMusic); }
  void LateUpdate() override {
    gameObject.Get<Toggle>()->SetIsOnWithoutNotify(!AudioController::GetGroup(Lumo::StreamGroup::MUSIC).IsMuted());
  }
};

Widget AddSlider(Widget parent, const std::string& name, SliderType type, std::string_view icon, Hue hue, float y) {
  const Widget row = Group(parent, name + "Row", {kSettingsSize.x, kSmallButtonSize}).At(0.f, y);
  Picture(row, "Icon", icon, 80.f).Pin(Anchor::MiddleLeft, {14.f, 0.f}).Tinted(Palette::kPowder);
  const Widget slider = SliderBar(row, name, 410.f, hue).At(-20.f, 0.f);
  const Widget label = Paragraph(row, "Label", "", 20.f, {130.f, 26.f}).At(262.f, 30.f);
  const Widget value = Paragraph(row, "Value", "", 36.f, {130.f, 48.f}).At(262.f, -4.f);
  if (type == SliderType::GraphicQuality) {
    // Its handle snaps to the levels.
    slider.Get<Slider>().SetRange(Quality::kLow, Quality::kHigh);
    slider.Get<Slider>().SetWholeNumbers(true);
  } else {
    label.Hidden();
  }
  return slider.With<UISettingsSlider>(UISettingsSlider::Setup{.label = label, .currType = type, .valueText = value})
      .With<SliderTranslation>();
}

void AddSwitches(Widget row) {
  IconToggle(row, "Music", Icon::kMusic, Icon::kMusicOff, kSwitchSize).With<MusicSwitch>().With<ButtonClickSound>();
  // An `AudioToggle` is on while its setting is off.
  const Widget vibration = IconToggle(row, "Vibration", Icon::kVibration, Icon::kVibrationOff, kSwitchSize);
  vibration.Get<Toggle>().SetMarks(vibration.Child("Off"), vibration.Child("On"));
  vibration.With<ButtonClickSound>().Add<AudioToggle>(AudioToggle::Setup{AudioToggle::Toggles::Vibro});
}

void AddFlag(Widget row, Language language, std::string_view sprite) {
  const Widget flag = Picture(row, std::string(Languages::NameOf(language)), sprite, kSwitchSize).CatchingTouches();
  const Widget tick = Picture(flag, "Tick", Icon::kTick, 64.f).At(36.f, -32.f).Tinted(Palette::kLightLeaf);
  flag.Add<Toggle>().SetMarks(tick).SetGroup(row.object.GetOrAdd<ToggleGroup>());
  flag.With<ButtonClickSound>().Add<Lumo::Localization::LangToggle>(language);
}

}  // namespace

SettingsControls AddSettingsControls(Widget parent) {
  const Widget root = Group(parent, "SettingsControls", kSettingsSize);
  AddSlider(root, "Volume", SliderType::EffectVolume, Icon::kSound, Hue::Green, 124.f);
  const Widget quality = AddSlider(root, "Quality", SliderType::GraphicQuality, Icon::kQuality, Hue::Orange, 28.f);

  constexpr Vec2 kWellSize{318.f, 140.f};
  AddSwitches(Row(Well(root, "Switches", kWellSize).Pin(Anchor::LowerLeft, {}), "Row"));
  const Widget flags = Row(Well(root, "Languages", kWellSize).Pin(Anchor::LowerRight, {}), "Row");
  AddFlag(flags, Language::English, Icon::kEnglishFlag);
  AddFlag(flags, Language::Russian, Icon::kRussianFlag);
  return {root, quality};
}

}  // namespace Content::Ui
