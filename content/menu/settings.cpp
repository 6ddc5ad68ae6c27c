/*
 * Builds the block of settings controls: two sliders above, a well of switches at the lower left
 * and a well of language flags at the lower right. `OfferedFlags` pairs the offered languages with
 * their pictures, and `AddSettingsControls` lays the whole block out on a root of fixed size. The
 * controls carry components that connect them to their settings, so a caller only places the block
 * and may keep the returned widgets. The flags have no fixed size: `GridFor` works it out from
 * their number before `AddFlags` places the first one.
 */
#include "content/menu/settings.h"

#include "content/interface/kit.h"
#include "content/palette.h"
#include "engine/render/quality.h"
#include "framework/services/audio/audio_widgets.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/language_text.h"
#include "framework/services/localization/languages.h"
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
  // Needs a `UISettingsSlider` on the same object, which is why `AddSlider` adds that component
  // first.
  void Refresh(Language /*language*/) override { gameObject.Get<UISettingsSlider>()->RefreshTexts(); }
};

/// Mutes the music for good. It keeps looking at the saved setting, which the volume slider changes too, and not at
/// the silence of a cut-scene.
class MusicSwitch final : public Component {
  void Awake() override { gameObject.Get<Toggle>()->OnValueChanged.Add(&AudioController::EnableMusic); }
  void LateUpdate() override {
    // Set without notifying, so that this sync in each frame does not call `EnableMusic` through
    // the listener from `Awake`.
    gameObject.Get<Toggle>()->SetIsOnWithoutNotify(!AudioController::GetGroup(Lumo::StreamGroup::MUSIC).IsSavedMuted());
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
    // Only the quality slider shows its label; the volume slider makes do with its value.
    label.Hidden();
  }
  return slider.With<UISettingsSlider>(UISettingsSlider::Setup{.label = label, .currType = type, .valueText = value})
      .With<SliderTranslation>();
}

void AddSwitches(Widget row) {
  IconToggle(row, "Music", Icon::kMusic, Icon::kMusicOff, kSwitchSize).With<MusicSwitch>().With<ButtonClickSound>();
  // An `AudioToggle` is on while its setting is off.
  const Widget vibration = IconToggle(row, "Vibration", Icon::kVibration, Icon::kVibrationOff, kSwitchSize);
  // The marks are swapped to match: the "Off" picture is the mark for a toggle that is on, which
  // here means no vibration.
  vibration.Get<Toggle>().SetMarks(vibration.Child("Off"), vibration.Child("On"));
  vibration.With<ButtonClickSound>().Add<AudioToggle>(AudioToggle::Setup{AudioToggle::Toggles::Vibro});
}

constexpr Vec2 kWellSize{318.f, 140.f};
constexpr float kWellPadding = 16.f;
/// Between two flags, as a share of a flag's side.
constexpr float kFlagGap = 24.f / kSwitchSize;

// A side of 0 loses to any real size, and `columns` starts at 1 so that it can serve as the step
// of the loop in `AddFlags`.
struct FlagGrid {
  int columns = 1;
  float side = 0.f;
};

/// The rows and size that give the flags the most room in the well, at most the switches' size.
FlagGrid GridFor(std::size_t flags) {
  // 286 by 108 with the present sizes.
  const Vec2 room = kWellSize - 2.f * kWellPadding;
  // The length of `count` flags with the gaps between them, in flag sides: three flags take 3 + 2
  // * 0.222 = 3.444.
  const auto across = [](int count) { return static_cast<float>(count) + static_cast<float>(count - 1) * kFlagGap; };
  FlagGrid best;
  // Tries each number of rows. Six flags in one row could be 40.2 wide, in two rows of three 48.6,
  // in three rows of two 31.4, so two rows win. Without flags the single pass gives a negative
  // side and `best` keeps its defaults.
  for (int rows = 1; rows <= std::max<int>(1, static_cast<int>(flags)); ++rows) {
    // Rounds up, so that the last row may be short but no flag is left over.
    const int columns = (static_cast<int>(flags) + rows - 1) / rows;
    const float side = std::min({kSwitchSize, room.x / across(columns), room.y / across(rows)});
    // On a tie the earlier grid stays, the one with fewer rows.
    if (side > best.side) best = {columns, side};
  }
  return best;
}

void AddFlag(Widget row, const Icon::Flag& flag, float side, ToggleGroup& group) {
  // The tick is measured for a full-sized flag and shrinks with it: at a side of 48.6 the scale is
  // 0.45 and the tick 28.8.
  const float scale = side / kSwitchSize;
  const Widget picture =
      Picture(row, std::string(Languages::NameOf(flag.language)), flag.sprite, side).CatchingTouches();
  const Widget tick =
      Picture(picture, "Tick", Icon::kTick, 64.f * scale).At(36.f * scale, -32.f * scale).Tinted(Palette::kLightLeaf);
  picture.Add<Toggle>().SetMarks(tick).SetGroup(group);
  picture.With<ButtonClickSound>().Add<Lumo::Localization::LangToggle>(flag.language);
}

void AddFlags(Widget well, std::span<const Icon::Flag> flags) {
  const FlagGrid grid = GridFor(flags.size());
  const Widget rows = Column(well, "Rows", grid.side * kFlagGap);
  // One group on the column, not one for each row, so that flags in different rows belong to the
  // same choice.
  ToggleGroup& group = rows.object.Add<ToggleGroup>();
  for (std::size_t first = 0; first < flags.size(); first += static_cast<std::size_t>(grid.columns)) {
    const Widget row = Row(rows, "Row", grid.side * kFlagGap);
    // The last row takes what remains, since `subspan` must not reach past the end. Seven flags in
    // four columns make rows of four and three.
    for (const Icon::Flag& flag : flags.subspan(first, std::min<std::size_t>(grid.columns, flags.size() - first)))
      AddFlag(row, flag, grid.side, group);
  }
}

}  // namespace

std::vector<Icon::Flag> OfferedFlags() {
  std::vector<Icon::Flag> flags;
  for (const Language language : Languages::AvailableLanguages()) {
    const auto flag = std::ranges::find(Icon::kFlags, language, &Icon::Flag::language);
    if (flag != Icon::kFlags.end()) {
      flags.push_back(*flag);
    } else {
      Log::Error("The settings offer {}, which has no flag in the settings panel", Languages::NameOf(language));
    }
  }
  return flags;
}

// `flags` may view a temporary, as it does with the default argument, so the span must not be kept
// after this call.
SettingsControls AddSettingsControls(Widget parent, std::span<const Icon::Flag> flags) {
  const Widget root = Group(parent, "SettingsControls", kSettingsSize);
  AddSlider(root, "Volume", SliderType::EffectVolume, Icon::kSound, Hue::Green, 124.f);
  const Widget quality = AddSlider(root, "Quality", SliderType::GraphicQuality, Icon::kQuality, Hue::Orange, 28.f);

  // The two wells are 318 wide and pinned to opposite corners, which leaves 24 of the root's 660
  // between them.
  AddSwitches(Row(Well(root, "Switches", kWellSize).Pin(Anchor::LowerLeft, {}), "Row"));
  AddFlags(Well(root, "Languages", kWellSize).Pin(Anchor::LowerRight, {}), flags);
  return {root, quality};
}

}  // namespace Content::Ui
