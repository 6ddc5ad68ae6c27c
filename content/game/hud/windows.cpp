/*
 * Builds the start, failure and pause windows, all hidden at first. Each function lays a panel on
 * a backdrop, stores what the manager needs in Parts, and returns the window with the button that
 * closes it. The start and failure windows hold one story for each service in kServices, and
 * Alternatives shows the one named after the mission that the manager reports.
 */
#include "content/figures/figures.h"
#include "content/game/hud/parts.h"
#include "content/menu/settings.h"
#include "framework/services/localization/language_text.h"

namespace Content::Hud {
namespace {

using namespace Ui;
using Lumo::Localization::LanguageTextKey;
using Lumo::Utils::NameOf;
namespace Skins = Figures::Skins;

constexpr Vec2 kWindowSize{820.f, 480.f};
constexpr Vec2 kPauseMenuSize{780.f, 530.f};
/// What sticks out of a panel at its sides: the close button's rim.
constexpr float kOverhang = 40.f;
constexpr Vec2 kMainButtonSize{250.f, 124.f};
constexpr float kFigureHeight = 200.f;
// From the middle of the street.
constexpr Vec2 kLeftPavement{-250.f, -150.f};
constexpr Vec2 kRightPavement{250.f, -150.f};

struct Service {
  MissionType mission;
  /// Ends the names of its title's key and picture.
  const char* name;
  // The same animal cheers in the start window and is sad in the failure window.
  const char* driverSkin;
  /// Who cheers the driver up after a failure.
  const char* friendSkin;
};

// Both windows make their stories from this table, so a new service needs a row here. The short
// name goes into paths and keys: "fire" gives the picture missions/titles/fire and the text key
// mission_fire.
constexpr std::array kServices{Service{MissionType::Taxi, "taxi", Skins::kTaxiDriver, "BunnyMama"},
                               Service{MissionType::Police, "police", Skins::kOfficer, Skins::kPandaGuard},
                               Service{MissionType::FireFight, "fire", Skins::kFirefighter, Skins::kMascot}};

void Translate(Widget label, std::string key) {
  label.Add<LanguageTextKey>(LanguageTextKey::Setup{.text_key = std::move(key)});
}

void AddTitle(Widget panel, const Service& service, std::string key) {
  const Widget ribbon = Picture(panel, "Title", fmt::format("missions/titles/{}", service.name), {620.f, 120.f});
  Translate(Label(ribbon.At(Anchor::UpperCenter, 0.f, -16.f), "Text", "", 48.f, {350.f, 66.f}).At(0.f, 14.f),
            std::move(key));
}

/// It looks toward the middle.
void AddAnimal(Widget parent, const char* skin, const char* animation, Vec2 place) {
  const Figures::Look look{.skin = skin, .animation = animation, .height = kFigureHeight};
  // Mirrored by the side it stands on: at x = -250 the scale is 1, and at x = 250 it is -1.
  Figures::AddInterfaceFigure(parent.object, look, place).skeleton.scaleX = -Sign(place.x);
}

/// What the mission is about, without a word.
void AddErrand(Widget story, MissionType mission) {
  // The taxi shows its waving passenger and the police the robber with his sack. Any other mission
  // gets the burning house. The house is placed by its middle, so it is raised by 120: being 250
  // high, its foot comes to -150 + 120 - 125 = -155, about level with the pavement.
  switch (mission) {
    case MissionType::Taxi: return AddAnimal(story, "BunnyMama", "wave", kRightPavement);
    case MissionType::Police: return AddAnimal(story, Skins::kRaccoonRobber, "sneakWithSack", kRightPavement);
    default:
      Picture(story, "House", "hud/burning_house", {184.f, 250.f}).At(kRightPavement.x, kRightPavement.y + 120.f);
  }
}

Widget AddStreetPanel(Widget window) {
  const Widget panel = Panel(window, "Panel", kWindowSize).At(0.f, 10.f).PoppingIn();
  Picture(panel, "Street", "hud/street", {720.f, 340.f});
  return panel;
}

Widget AddMainButton(Widget panel, std::string name, std::string_view icon) {
  return WideButton(panel, std::move(name), icon, Hue::Green, kMainButtonSize).At(Anchor::LowerCenter, 0.f, 4.f);
}

}  // namespace

BackKey::Way AddStartPanel(Widget screen, Ref<UIManager> hud, Parts& parts) {
  // The share is reckoned from the panel's width with its overhang, 820 + 40 = 860, so that the
  // close button's rim is counted in.
  const Widget window = Backdrop(screen, "StartPanel").KeepingHeightShare(kWindowSize.x + kOverhang).Hidden();
  const Widget panel = AddStreetPanel(window);
  // The stories below are named by the same NameOf, so the names match without a list of their
  // own. The manager is asked only when the choice is made, not here, where it may not exist yet.
  const Widget stories = Group(panel, "Stories").With<Alternatives>([hud] { return NameOf(hud->MissionToConfirm()); });
  for (const Service& service : kServices) {
    const Widget story = Group(stories, NameOf(service.mission)).Hidden();
    AddAnimal(story, service.driverSkin, "cheer", kLeftPavement);
    AddErrand(story, service.mission);
    AddTitle(story, service, fmt::format("mission_{}", service.name));
  }
  // It has neither a sprite nor a size yet. The manager receives it as startMissionImage, together
  // with the three mission sprites. It is made after the stories, so it lies in front of them.
  const Widget car = Picture(panel, "Car", "", 0.f).At(0.f, -30.f).Breathing(0.025f);
  car.Get<Image>().unitsPerPixel = 0.45f;
  const Widget close = CloseButton(panel).OnClick(Calling(hud, &UIManager::CloseStartMissionPanelButton));

  parts.startMissionPanel = window;
  parts.startMissionImage = car;
  parts.startButton =
      AddMainButton(panel, "StartMission", Icon::kPlay).OnClick(Calling(hud, &UIManager::StartMissionButton));
  parts.taxiMissionSprite = Sprite::Load("missions/taxi");
  parts.policeMissionSprite = Sprite::Load("missions/police");
  parts.fireFightMissionSprite = Sprite::Load("missions/fire");
  return {window.object, close.object};
}

BackKey::Way AddFailedWindow(Widget screen, Ref<UIManager> hud, Parts& parts) {
  // The backdrop's click is an empty action, so a tap beside the panel does nothing and the
  // confirm button remains the way out.
  const Widget window =
      Backdrop(screen, "MissionFailed").OnClick({}).KeepingHeightShare(kWindowSize.x + kOverhang).Hidden();
  const Widget panel = AddStreetPanel(window);
  const Widget stories = Group(panel, "Stories").With<Alternatives>([hud] { return NameOf(hud->FailedMission()); });
  for (const Service& service : kServices) {
    const Widget story = Group(stories, NameOf(service.mission)).Hidden();
    AddAnimal(story, service.driverSkin, "sad", kLeftPavement);
    AddAnimal(story, service.friendSkin, "wave", kRightPavement);
    // The text is the same for all services, but the title's picture still follows the service.
    AddTitle(story, service, "mission_failed");
  }

  parts.missionFailedPanel = window;
  // One widget fills both roles, the window and its fader, so whatever is done to the fader
  // affects the whole window.
  parts.failedMissionPanelFader = window;
  parts.failedMissionImage =
      Picture(panel, "Picture", "hud/failed/taxi", {330.f, 275.f}).At(0.f, -22.f).Breathing(0.02f);
  const Widget confirm = AddMainButton(panel, "Confirm", Icon::kTick);
  // Unlike the start button, it gets no click here. The manager is handed the button itself, and
  // the back key is given the same one.
  parts.confirmMissionFailedButton = confirm;
  parts.taxiMissionFailedSprite = Sprite::Load("hud/failed/taxi");
  parts.policeMissionFailedSprite = Sprite::Load("hud/failed/police");
  parts.firerscueMissionFailedSprite = Sprite::Load("hud/failed/fire");
  return {window.object, confirm.object};
}

BackKey::Way AddPauseMenu(Widget screen, Ref<UIManager> hud, Parts& parts) {
  const Widget window = Backdrop(screen, "PauseMenu").KeepingHeightShare(kPauseMenuSize.x + kOverhang).Hidden();
  const Widget panel = Panel(window, "Panel", kPauseMenuSize).At(0.f, 20.f).PoppingIn();
  // The ribbon is made with an empty title, and the translation is attached to its "Text" child,
  // so that child's name matters here.
  Translate(Ribbon(panel, "Title", "").Child("Text"), "pause");
  AddSettingsControls(panel).root.At(0.f, 24.f);
  const Widget choices = Row(panel, "Choices", 56.f).At(Anchor::LowerCenter, 0.f, 8.f);
  RoundButton(choices, "Menu", Icon::kHome, Hue::Blue, 128.f).OnClick(Calling(hud, &UIManager::MenuButton));
  // The largest of the three, 176 against 128, and in the middle of the row. It is also the button
  // returned for the back key, so leaving the menu that way resumes the drive just as a tap does.
  const Widget resume =
      RoundButton(choices, "Resume", Icon::kPlay, Hue::Green, 176.f).OnClick(Calling(hud, &UIManager::ResumeButton));
  RoundButton(choices, "Reload", Icon::kReload, Hue::Orange, 128.f).OnClick(Calling(hud, &UIManager::ReloadButton));
  parts.pausePanel = window;
  return {window.object, resume.object};
}

}  // namespace Content::Hud
