#include "content/menu/main_menu.h"

#include "content/framework/dialogue.h"
#include "content/framework/toy_town.h"
#include "content/interface/kit.h"
#include "content/palette.h"
#include "engine/render/camera.h"
#include "framework/core/interface/dialogues/quit_menu.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/localization/languages.h"

namespace Content {
namespace {

using namespace Ui;
using Languages::Language;

void AddFlag(Widget row, Language language, std::string_view flag) {
  PictureButton(row, std::string(Languages::NameOf(language)), flag, Vec2(170.f)).OnClick([language] {
    Languages::SetLanguage(language);
  });
}

void AddLanguageChoice(Widget screen) {
  const Widget globe = RoundButton(screen, "Language", Icon::kLanguage, Hue::Blue).Pin(Anchor::UpperRight);
  const Dialogue choice = AddDialogue(screen, "LanguagePanel", "English · Русский", {720.f, 380.f});
  const Widget flags = Row(choice.board, "Flags", 70.f).At(0.f, -8.f);
  AddFlag(flags, Language::English, Icon::kEnglishFlag);
  AddFlag(flags, Language::Russian, Icon::kRussianFlag);
  globe.OnClick({choice.panel, &Lumo::DialoguePanel::TogglePannel});
}

}  // namespace

void BuildMainMenu() {
  Camera& camera = GameObject::Create("Main Camera").Add<Camera>();
  camera.background = Camera::Background::Solid;
  camera.backgroundColor = Palette::kSky;

  const Widget screen = ScreenCanvas("Menu").With<Lumo::QuitMenu>(Lumo::QuitMenu::Setup{});
  ToyTown(screen).At(0.f, 22.f);
  Label(screen, "Title", "Drivo", 130.f, {600.f, 160.f}).Pin(Anchor::UpperCenter).Tinted(Palette::kTaxi);
  RoundButton(screen, "Play", Icon::kPlay, Hue::Green, 180.f).Pin(Anchor::LowerCenter).Breathing().OnClick([] {
    Lumo::SceneLoaderBase::SwitchToScene("Game");
  });
  AddLanguageChoice(screen);
}

}  // namespace Content
