#include "content/game/builders.h"
#include "content/game/hud/parts.h"
#include "content/palette.h"
#include "framework/core/interface/widgets/pause_buttons.h"
#include "framework/services/audio/audio_widgets.h"
#include "game/driving/pools/pool_manager.h"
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

void AddPauseButton(Widget edges, const GameCast& cast) {
  RoundButton(edges, "Pause", Icon::kPause, Hue::Blue, 108.f)
      .Pin(Anchor::UpperRight, {20.f, 18.f})
      .OnClick(Hud::Calling(cast.uiManager, &UIManager::PauseButton))
      .Add<Lumo::PauseButton>(Lumo::PauseButton::Setup{.pause = true});
}

void AddClickSounds(Widget screen) {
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
  AddPauseButton(edges, cast);
  parts.skipCutsceneButton = AddSkipButton(edges, cast);

  AddFlyingItems(cast, PoolNames::kWaterDropUI, "hud/drop", UIPickedItem::ItemType::WaterBarrel);
  AddFlyingItems(cast, PoolNames::kMoneyBagUI, "hud/money_bag", UIPickedItem::ItemType::MoneyBag);
  AddPraise(cast);
  parts.fader = Plate(ScreenCanvas("Curtain", kFaderOrder), "Fader", Palette::kInk.WithAlpha(0.f)).Hidden();

  const Widget windows = ScreenCanvas("Windows", kWindowsOrder);
  Hud::AddStartPanel(windows, cast.uiManager, parts);
  Hud::AddFailedWindow(windows, cast.uiManager, parts);
  Hud::AddPauseMenu(windows, cast.uiManager, parts);
  AddClickSounds(edges);
  AddClickSounds(windows);

  cast.screen.AddAs(cast.uiManager, std::move(parts));
}

}  // namespace Content
