/*
 * Puts together the whole display of the drive and hands it to UIManager. BuildHud passes one
 * Parts through the functions that make the gauges, board and windows, and each adds its
 * references. The clicks take cast.uiManager before the manager has been added, so they may only
 * fire afterwards. The manager itself is added last, when Parts is complete.
 */
#include "content/game/builders.h"
#include "content/game/hud/parts.h"
#include "content/palette.h"
#include "engine/ui/event_system.h"
#include "framework/core/interface/widgets/pause_buttons.h"
#include "framework/services/audio/audio_widgets.h"
#include "game/driving/pools/pool_manager.h"
#include "game/missions/flow/mission_complete_panel.h"
#include "game/missions/police/skip_cutscene_button.h"
#include "game/shell/hud/floating_text.h"
#include "game/shell/hud/ui_picked_item.h"

namespace Content {
namespace {

using namespace Ui;

// The fade covers what flies across the screen, and the windows cover the dispatcher and the celebration too.
constexpr int kFaderOrder = 4;
constexpr int kWindowsOrder = 6;

void AddFlyingItems(const GameCast& cast, const char* pool, const char* sprite, UIPickedItem::ItemType type) {
  // The pool calls this to fill its objects, so it captures by value. The sprite is a bare pointer
  // and must outlive the pool, as the literals passed in BuildHud do.
  const auto build = [sprite, type](GameObject& root) {
    Widget(root).With<Image>(Sprite::Load(sprite)).Sized(Vec2(110.f)).CatchingTouches(false).Hidden();
    root.Add<UIPickedItem>(UIPickedItem::Setup{.itemType = type});
  };
  cast.AddPool(
      {.name = pool, .objectToPool = {pool, build}, .poolSize = 4, .objectsContainer = cast.flyingItems.transform});
}

void AddPraise(const GameCast& cast) {
  const Widget praise = Label(cast.flyingItems, "Praise", "", 60.f, {460.f, 84.f}).Tinted(Palette::kYellow).Hidden();
  praise.object.AddAs(cast.praise, FloatingText::Setup{.textRef = praise});
}

Widget AddSkipButton(Widget edges, const GameCast& cast) {
  return WideButton(edges, "Skip", Icon::kSkip, Hue::Orange, {170.f, kButtonSize})
      .Pin(Anchor::LowerRight)
      .With<SkipCutsceneButton>(SkipCutsceneButton::Setup{cast.policeCutscenes})
      .PoppingIn()
      .Hidden();
}

Widget AddPauseButton(Widget edges, const GameCast& cast) {
  const Widget button = RoundButton(edges, "Pause", Icon::kPause, Hue::Blue, 108.f)
                            .Pin(Anchor::UpperRight, {20.f, 18.f})
                            .OnClick(Hud::Calling(cast.uiManager, &UIManager::PauseButton));
  // This goes on the same object as the click above, so the button has both the manager's
  // PauseButton call and this component.
  button.Add<Lumo::PauseButton>(Lumo::PauseButton::Setup{.pause = true});
  return button;
}

/// Without a window open, the back key pauses the drive as the pause button does, when a finger could tap that.
void AddBackKey(const GameCast& cast, Widget pause, std::vector<BackKey::Way> windows) {
  const Ref<GameObject> button = pause.object;
  // A button that is switched off ends it at once. Otherwise it asks what a tap on the button's
  // middle would hit: when a window or a fade that catches touches lies on top, the answer is
  // another object and the key does nothing. When it is the button, the button is clicked, so the
  // key takes the same path as a finger.
  const auto pauseIfInReach = [button] {
    if (!button->ActiveInHierarchy()) return;
    const Vec2 centre(RectTransform::Of(*button).WorldCentre());
    if (EventSystem::ClickTargetAt(centre) == button) EventSystem::Click(*button);
  };
  cast.screen.Add<BackKey>(BackKey::Setup{.ways = std::move(windows), .otherwise = pauseIfInReach});
}

void AddClickSounds(Widget screen) {
  // Inactive buttons count too, since the skip button and the windows are hidden when this runs.
  // GetOrAdd keeps a button that already has the sound from getting a second one.
  for (const Ref<Button> button : screen.object.GetAllInChildren<Button>(Include::Inactive)) {
    button->gameObject.GetOrAdd<Lumo::Audio::ButtonClickSound>();
  }
}

}  // namespace

void BuildHud(GameCast& cast) {
  Hud::Parts parts{.coinsPanel = cast.coinsPanel,
                   .carControllerTransform = cast.carObject.transform,
                   .missionCompletePanel = cast.missionComplete};

  const Widget edges = SafeArea(cast.screen);
  Hud::AddSpeedometer(edges, parts);
  Hud::AddTimer(edges, parts);
  Hud::AddWaterGauge(edges, parts);
  Hud::AddBagCounter(edges, parts);
  Hud::AddBoard(edges, parts);
  const Widget pause = AddPauseButton(edges, cast);
  parts.skipCutsceneButton = AddSkipButton(edges, cast);

  AddFlyingItems(cast, PoolNames::kWaterDropUI, "hud/drop", UIPickedItem::ItemType::WaterBarrel);
  AddFlyingItems(cast, PoolNames::kMoneyBagUI, "hud/money_bag", UIPickedItem::ItemType::MoneyBag);
  AddPraise(cast);
  parts.fader = Plate(ScreenCanvas("Curtain", kFaderOrder), "Fader", Palette::kInk.WithAlpha(0.f)).Hidden();

  const Widget windows = ScreenCanvas("Windows", kWindowsOrder);
  const BackKey::Way start = Hud::AddStartPanel(windows, cast.uiManager, parts);
  const BackKey::Way failed = Hud::AddFailedWindow(windows, cast.uiManager, parts);
  const BackKey::Way pauseMenu = Hud::AddPauseMenu(windows, cast.uiManager, parts);
  // These calls come after the buttons have been made, as they reach only the ones that exist by
  // then. A button added later to either canvas would stay silent.
  AddClickSounds(edges);
  AddClickSounds(windows);
  // The celebration lies below the windows.
  GameObject& celebration = cast.missionComplete->gameObject;
  // The result of Find is used at once, so the celebration must already be built, with its
  // "Panel/Close" child, before BuildHud is called.
  const BackKey::Way complete{celebration, celebration.transform.Find("Panel/Close")->gameObject};
  AddBackKey(cast, pause, {pauseMenu, failed, start, complete});

  // Parts is moved from here, so nothing may fill or read it afterwards.
  cast.screen.AddAs(cast.uiManager, std::move(parts));
}

}  // namespace Content
