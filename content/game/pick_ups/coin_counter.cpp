/*
 * Builds the coin total at the upper right of the screen and a pool of 24 hidden coin pictures.
 * The panel comes first and goes into the cast, because the coins manager, made last, is handed it
 * from there. The holder group serves twice: the pool keeps its coins in it, and the manager gets
 * the same group as its coins holder.
 */
#include "content/game/builders.h"
#include "content/interface/kit.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/driving/pools/pool_manager.h"
#include "game/shell/coins/coin_ui.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/coins/coins_panel.h"

namespace Content {

namespace {

void BuildFlyingCoin(GameObject& root) {
  const Ui::Widget coin = Ui::Widget(root).Sized(Vec2(62.f)).Hidden();
  // The picture is added to the same object while the setup is being filled, so it exists before
  // CoinUI does.
  coin.Add<CoinUI>(CoinUI::Setup{.coinImageRef = coin.Add<Image>(Sprite::Load(Ui::Icon::kCoin))});
}

}  // namespace

void BuildCoinCounter(GameCast& cast) {
  const Ui::Widget counter =
      Ui::Pill(Ui::SafeArea(cast.screen), "CoinsPanel", {210.f, 68.f}).Pin(Anchor::UpperRight, {166.f, 36.f});
  counter.object.AddAs(
      cast.coinsPanel,
      CoinsPanel::Setup{
          .coinsText = Ui::Label(counter, "Amount", "0", 44.f, {124.f, 60.f}).At(-28.f, 0.f),
          .coinsImage = Ui::Picture(counter, "Coin", Ui::Icon::kCoin, 88.f).At(Anchor::MiddleRight, -28.f)});

  const Ui::Widget holder = Ui::Group(cast.flyingItems, "CoinsHolder", {520.f, 300.f});
  cast.AddPool({.name = PoolNames::kCoinsUI,
                .objectToPool = {"CoinUI", BuildFlyingCoin},
                .poolSize = 24,
                .objectsContainer = holder});
  GameObject::Create("CoinsManager")
      .AddAs(cast.coins, CoinsManager::Setup{.coinsPanel = cast.coinsPanel,
                                             .uiManager = cast.uiManager,
                                             .missionsController = cast.missions,
                                             .coinsHolderTransform = holder});
}

}  // namespace Content
