// Every word of the interface kit, in use.

#include "content/interface/kit.h"
#include "content/palette.h"
#include "tools/preview/subject.h"

namespace Content::Ui {
namespace {

// Puts the kit's controls on one panel, several of them in more than one state. The children of a
// row are given no position of their own, as the row lays them out; only the rows, the well and
// the paragraph are placed by hand.
void AddDialogue(Widget screen) {
  const Widget panel = Panel(screen, "Panel", {680.f, 480.f}).At(-40.f, 0.f);
  Ribbon(panel, "Title", "Настройки");
  CloseButton(panel);
  // At moves the well, and the row inside goes along with it.
  const Widget sounds = Row(Well(panel, "Well", {580.f, 136.f}).At(0.f, 90.f), "Sounds", 36.f);
  IconToggle(sounds, "Sound", Icon::kSound, Icon::kSoundOff, 104.f).Get<Toggle>().SetIsOn(true);
  // Left unset between two toggles that are switched on, so it shows the state in which a toggle
  // starts.
  IconToggle(sounds, "Music", Icon::kMusic, Icon::kMusicOff, 104.f);
  IconToggle(sounds, "Vibration", Icon::kVibration, Icon::kVibrationOff, 104.f).Get<Toggle>().SetIsOn(true);
  PictureButton(sounds, "Language", Icon::kEnglishFlag, Vec2(100.f));

  const Widget controls = Row(panel, "Controls", 12.f).At(0.f, -32.f);
  SliderBar(controls, "Slider", 220.f).Get<Slider>().SetValue(0.6f);
  Switch(controls, "On").Get<Toggle>().SetIsOn(true);
  Switch(controls, "Off");
  CheckBox(controls, "Box").Get<Toggle>().SetIsOn(true);
  // One string mixes bold and coloured markup, Latin and Cyrillic letters and digits, so a font or
  // markup that fails on one of them shows here.
  Paragraph(panel, "Words", "Do you want to <b>quit</b> ? Ой, что-то <color=#EE4238>сломалось</color>. 0123456789",
            30.f, {560.f, 76.f})
      .At(0.f, -120.f);

  // Anchored to the panel's lower edge, so the answers follow that edge when the panel's height
  // changes.
  const Widget answers = Row(panel, "Answers").At(Anchor::LowerCenter, 0.f, 10.f);
  WideButton(answers, "Yes", Icon::kTick, Hue::Green);
  TextButton(answers, "Later", "Позже", Hue::Orange, {240.f, 100.f});
}

// The group is what gets anchored, and its parts move with it. It is 200 wide while the rays take
// 360, so its size does not bound the whole prize.
void AddPrize(Widget screen) {
  const Widget prize = Group(screen, "Prize", Vec2(200.f)).At(Anchor::MiddleRight, -170.f, 90.f);
  Rays(prize, "Rays", 360.f).Tinted(Palette::kLampLight);
  Picture(prize, "Star", Icon::kStar, 140.f);
  Label(prize, "Praise", "Great job!", 48.f, {300.f, 70.f}).At(0.f, -110.f);
}

const Subject kInterface("interface", [](GameObject& root) {
  const Widget screen = ScreenCanvas(root);
  AddDialogue(screen);
  AddPrize(screen);

  const Widget coins = Pill(screen, "Coins", {210.f, 72.f}).Pin(Anchor::UpperLeft);
  // The coin is 88 high on a pill of 72, so it stands out by 8 above and below.
  Picture(coins, "Coin", Icon::kCoin, 88.f).At(Anchor::MiddleLeft, 30.f);
  Label(coins, "Amount", "1250", 42.f, {120.f, 60.f}).At(30.f, 0.f);
  RoundButton(screen, "Pause", Icon::kPause, Hue::Blue).Pin(Anchor::UpperRight);
  RoundButton(screen, "Play", Icon::kPlay, Hue::Green, 220.f).Pin(Anchor::LowerRight);

  const Widget side = Column(screen, "Side", 12.f).At(Anchor::MiddleLeft, 110.f, -50.f);
  RoundButton(side, "Home", Icon::kHome, Hue::Yellow);
  RoundButton(side, "Reload", Icon::kReload, Hue::Purple);
  // Switched off to show how a button looks when it cannot be pressed.
  RoundButton(side, "Left", Icon::kLeft, Hue::Orange).Get<Button>().SetInteractable(false);
  Ring(side, "Ring", 80.f).Get<Image>().SetFillAmount(0.7f);
  Spinner(side, "Spinner", 80.f);
  // With centres at -170 and 170 and a width of 300, the two bars leave a gap of 40 between them.
  ProgressBar(screen, "Full", {300.f, 44.f}, Hue::Yellow)
      .At(Anchor::UpperCenter, -170.f, -36.f)
      .Get<Slider>()
      .SetValue(0.7f);
  // Five percent of 300 is 15, less than the bar's height of 44, so this shows a fill that is
  // narrower than it is tall.
  ProgressBar(screen, "Empty", {300.f, 44.f}, Hue::Blue)
      .At(Anchor::UpperCenter, 170.f, -36.f)
      .Get<Slider>()
      .SetValue(0.05f);
});

}  // namespace
}  // namespace Content::Ui
