/*
 * Lays out the garage's interface inside the safe area and returns its four buttons as the start
 * of the controller's setup, to which the caller adds the scene loader and the locks. The
 * controller is only a reserved reference at this point: it may be passed on, as the hidden button
 * does, but not used while the screen is being built.
 */
#include "content/garage/garage_screen.h"

#include "content/interface/kit.h"
#include "content/palette.h"
#include "framework/services/audio/audio_widgets.h"
#include "game/shell/garage/button_pulsation.h"
#include "game/shell/garage/car_strip.h"
#include "game/shell/garage/garage_buttons.h"
#include "game/shell/scenes/scene_switches.h"

namespace Content {
namespace {

using namespace Ui;
using namespace ShopGarage;
using Lumo::Audio::ButtonClickSound;
using ShopGarage::UI::ButtonPanelCarItem;
using ShopGarage::UI::UIPanelCarSelector;

constexpr Vec2 kThumbnailSize{124.f, 116.f};
constexpr float kPlaySize = 176.f;

// The strip calls this to make a thumbnail. The layers are drawn in the order they are added: the
// card, the highlight, then the car. The highlight is 6 larger than the card, so 3 of it shows on
// each side.
void BuildThumbnail(GameObject& root) {
  const Widget item = Widget(root).Sized(kThumbnailSize).With<Button>().With<ButtonClickSound>().Hidden();
  Card(item, "Card", kThumbnailSize).CatchingTouches();
  const Widget highlight = Picture(item, "Highlight", "menu/chosen_card", kThumbnailSize + 6.f);
  const Widget picture = Picture(item, "Car", "", kThumbnailSize - 16.f).At(0.f, 2.f);
  item.Add<ButtonPanelCarItem>(ButtonPanelCarItem::Setup{
      .mainImage = picture, .greenImage = highlight, .deselectedColor = Color::Hex(0xF4F5FB)});
}

void AddStrip(Widget area) {
  // Half the play button plus 14 moves the shelf 102 to the left of centre, away from the button
  // in the lower right corner.
  const Widget shelf =
      Group(area, "Shelf", {0.f, kThumbnailSize.y}).At(Anchor::LowerCenter, -kPlaySize / 2.f - 14.f, 88.f);
  Row(shelf, "Strip", 21.f).Add<UIPanelCarSelector>(UIPanelCarSelector::Setup{{"Thumbnail", BuildThumbnail}});
}

Widget AddArrow(Widget area, std::string name, std::string_view icon, Anchor side) {
  return RoundButton(area, std::move(name), icon, Hue::Orange, 136.f)
      .Pin(side)
      .With<NavigationButton>()
      .With<ButtonClickSound>();
}

}  // namespace

GarageController::Setup BuildGarageScreen(Ref<GarageController> garage) {
  const Widget area = SafeArea(ScreenCanvas("GarageScreen"));
  AddStrip(area);

  const Widget hidden = Picture(area, "Hidden", "", 0.f).With<Button>();
  hidden.Add<HiddenNavigationButton>(HiddenNavigationButton::Setup{garage, Label(hidden, "Text", "", 32.f, {})});
  const Widget play = RoundButton(area, "Play", Icon::kPlay, Hue::Green, kPlaySize)
                          .Pin(Anchor::LowerRight)
                          .With<Lumo::GoToSceneButton>(Lumo::GoToSceneButton::Setup{.target = Lumo::Scenes::Game})
                          .With<ButtonClickSound>();
  // The pulsation and the controller must share the same two buttons, so both are made before
  // either receives them.
  area.Add<ButtonPulsationGarage>(
      ButtonPulsationGarage::Setup{.playButton = play, .hiddenButton = hidden, .pulsation = {.targetScale = 1.12f}});

  return {.previousButton = AddArrow(area, "Previous", Icon::kLeft, Anchor::MiddleLeft),
          .nextButton = AddArrow(area, "Next", Icon::kRight, Anchor::MiddleRight),
          .hiddenButton = hidden,
          .startButton = play};
}

}  // namespace Content
