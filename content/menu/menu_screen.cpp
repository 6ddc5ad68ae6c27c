#include "content/menu/menu_screen.h"

#include "content/framework/dialogue.h"
#include "content/interface/kit.h"
#include "content/menu/settings.h"
#include "framework/core/interface/dialogues/quit_menu.h"
#include "framework/engagement/hidden_menu/hidden_information.h"
#include "framework/services/audio/audio_widgets.h"
#include "framework/services/localization/language_text.h"
#include "game/shell/menu/ui_settings_slider.h"
#include "game/shell/scenes/back_key.h"
#include "game/shell/scenes/scene_switches.h"
#include "platform/device.h"

namespace Content {
namespace {

using namespace Ui;
using Lumo::Audio::ButtonClickSound;
using Lumo::Localization::LanguageTextKey;

void AddTitle(Widget area) {
  const Widget title = Group(area, "Title", {540.f, 243.f}).Pin(Anchor::UpperCenter, {0.f, 6.f}).PoppingIn(0.2f);
  Picture(title, "Logo", "menu/logo", title.rect.Size()).Breathing(0.015f);
}

Widget AddPlayButton(Widget area) {
  return RoundButton(area, "Play", Icon::kPlay, Hue::Green, 184.f)
      .Pin(Anchor::LowerCenter, {0.f, 18.f})
      .Breathing()
      .With<Lumo::GoToSceneButton>(Lumo::GoToSceneButton::Setup{.target = Lumo::Scenes::Game})
      .With<ButtonClickSound>();
}

/// The testers' way in is the title of the settings, which does nothing else: a child who taps about the menu opens the
/// settings with one tap at most, and the first tap beside the board closes them again.
void AddHiddenMenuTrigger(Widget ribbon) {
  Plate(ribbon, "HiddenMenuTrigger", Colors::kClear).Sized(ribbon.rect.Size()).Add<Lumo::HiddenInformation>();
}

/// Answers with the dialogue and the quality slider.
std::pair<Dialogue, Widget> AddSettings(Widget screen, Widget area) {
  const Dialogue settings = AddDialogue(screen, "SettingsPanel", "Settings", kSettingsSize + Vec2(110.f, 140.f));
  settings.board.Child("Title/Text").Add<LanguageTextKey>(LanguageTextKey::Setup{.text_key = "settings"});
  AddHiddenMenuTrigger(settings.board.Child("Title"));
  settings.board.Child("Close").Add<ButtonClickSound>();
  RoundButton(area, "Settings", Icon::kSettings, Hue::Blue, 108.f)
      .Pin(Anchor::UpperRight)
      .With<ButtonClickSound>()
      .OnClick({settings.panel, &Lumo::DialoguePanel::TogglePannel});
  const SettingsControls controls = AddSettingsControls(settings.board);
  controls.root.At(0.f, -16.f);
  return {settings, controls.quality};
}

/// The back key closes the settings first, and only over the bare menu asks whether to quit.
void AddBackKey(Widget screen, const Dialogue& settings) {
  // It hears the key through the back key's component alone, or it would ask over the settings too.
  const Ref quit = screen.Add<Lumo::QuitMenu>(Lumo::QuitMenu::Setup{});
  quit->SetEnabled(false);
  const BackKey::Way closeSettings{settings.board, settings.board.Child("Close")};
  screen.Add<BackKey>(BackKey::Setup{.ways = {closeSettings}, .otherwise = [quit] { quit->ShowQuitDialogue(); }});
}

/// They wipe progress, so only a development build shows them.
void AddDeveloperControls(Widget area, MainMenuController::Setup& menu, Ref<MainMenuController> controller) {
  constexpr Vec2 kRow{300.f, 64.f};
  const Widget corner = Group(area, "Developer", {kRow.x, 280.f}).Pin(Anchor::LowerLeft);
  corner.object.SetActive(Platform::Device().development);
  menu.testModeToggle = CheckBox(corner, "TestMode").Pin(Anchor::LowerLeft, {});
  menu.developerText = Label(corner, "State", "", 20.f, {220.f, kRow.y}).Pin(Anchor::LowerRight, {});
  menu.resetCoinsButton =
      TextButton(corner, "ResetCoins", "Reset coins", Hue::Orange, kRow).At(0.f, 40.f).Hidden().OnClick([controller] {
        controller->ResetCoinsButton();
      });
  menu.resetTutorialButton = TextButton(corner, "ResetTutorial", "Reset tutorial", Hue::Orange, kRow)
                                 .At(0.f, -34.f)
                                 .Hidden()
                                 .OnClick([controller] { controller->ResetTutorialButton(); });
}

}  // namespace

void BuildMenuScreen(MainMenuController::Setup menu) {
  const auto controller = Ref<MainMenuController>::Reserve();
  const Widget screen = ScreenCanvas("Menu");
  const Widget area = SafeArea(screen);
  AddTitle(area);
  menu.playButton = AddPlayButton(area);
  const auto [settings, quality] = AddSettings(screen, area);
  menu.qualitySlider = quality;
  AddBackKey(screen, settings);
  AddDeveloperControls(area, menu, controller);
  GameObject::Create("MainMenuController").AddAs(controller, std::move(menu));
}

}  // namespace Content
