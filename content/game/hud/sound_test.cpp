/*
 * Builds a panel of buttons that play cut-scene sounds through SoundTestController. The reference
 * to the controller is reserved first, so that the clicks can hold it, and the controller is added
 * under it at the end, when its panel exists. The rows come from short tables that pair a button's
 * name and text with the method it calls.
 */
#include "content/game/builders.h"
#include "content/interface/kit.h"
#include "game/driving/sound/sound_test_controller.h"
#include "platform/device.h"

namespace Content {

namespace {

using namespace Ui;

/// Over the windows and the fade, since a developer may open it at any moment.
constexpr int kSoundTestOrder = 8;
constexpr Vec2 kButton{280.f, kSmallButtonSize};

struct Choice {
  const char* name;
  const char* text;
  void (SoundTestController::*play)();
};

void AddChoices(Widget column, std::string name, std::initializer_list<Choice> choices,
                Ref<SoundTestController> board) {
  const Widget row = Row(column, std::move(name), 18.f);
  for (const Choice& choice : choices) {
    // The method pointer is copied into the click. The choices live in a temporary list that is
    // gone once AddChoices returns, so capturing the choice by reference would leave the click
    // with a dangling one.
    TextButton(row, choice.name, choice.text, Hue::Blue, kButton).OnClick([board, play = choice.play] {
      ((*board).*play)();
    });
  }
}

}  // namespace

void BuildSoundTest(GameCast& cast) {
  // It is for developers, who hear a cut-scene's sounds here without playing the mission, so only their builds show it.
  const Widget screen = ScreenCanvas("SoundTest", kSoundTestOrder);
  // The panel is built on every device, but outside development builds its whole canvas stays
  // inactive, the opening button included.
  screen.object.SetActive(Platform::Device().development);
  // Nothing stands behind this reference until AddAs at the end of the function, so the clicks may
  // store it but not use it before then.
  const auto board = Ref<SoundTestController>::Reserve();

  // Before the panel, whose backdrop covers it.
  RoundButton(SafeArea(screen), "SoundTestButton", Icon::kSound, Hue::Purple, kSmallButtonSize)
      .Pin(Anchor::LowerLeft)
      .OnClick([board] { board->TestButton(); });
  const Widget window = Backdrop(screen, "Panel").Hidden();
  const Widget panel = Panel(window, "Board", {990.f, 470.f});
  Ribbon(panel, "Title", "Sound test");
  CloseButton(panel, "Back").OnClick([board] { board->BackButton(); });
  const Widget column = Column(panel, "Choices", 22.f).At(0.f, -20.f);
  using Board = SoundTestController;
  AddChoices(column, "Taxi",
             {{"TaxiStart1", "Taxi start", &Board::TaxiStart1}, {"TaxiFinish3", "Taxi finish", &Board::TaxiFinish3}},
             board);
  AddChoices(column, "PoliceStart",
             {{"PoliceStart1", "Car theft", &Board::PoliceStart1},
              {"PoliceStart2", "Water attack", &Board::PoliceStart2},
              {"PoliceStart3", "Bank robbery", &Board::PoliceStart3}},
             board);
  AddChoices(column, "PoliceFinish",
             {{"PoliceFinish1", "Car raid", &Board::PoliceFinish1},
              {"PoliceFinish2", "Robbers raid", &Board::PoliceFinish2},
              {"PoliceFinish3", "Cash return", &Board::PoliceFinish3}},
             board);

  screen.object.AddAs(board, SoundTestController::Setup{.panel = window, .policeCutscene = cast.policeCutscenes});
}

}  // namespace Content
