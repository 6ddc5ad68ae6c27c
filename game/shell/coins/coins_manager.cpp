/*
 * Keeps the player's coin balance and brings the counter and the flying coins into line with it.
 * Each change goes through SetCoins, which stores it at once; the counter follows separately, by
 * UpdateCoinsOnPanel, by a landing coin or by the CountChange routine. Gains that overlap share
 * _coinsToCount, so the counter shows the balance less what is still to come. The shower runs on
 * two flags: while it pours, a tap earns one coin, and once it has ended, one tap takes the rest.
 * Awake must run before any tap, since the static tap handler reaches the manager through
 * `instance`.
 */
#include "game/shell/coins/coins_manager.h"

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/coins/coin_ui.h"
#include "game/shell/coins/coins_panel.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"

namespace {

constexpr char kCountingClip[] = "coin_counter";
constexpr float kFlightSeconds = 1.f;

constexpr float kLossSeconds = 1.f;
constexpr int kMostFallingCoins = 50;
constexpr float kFallSeconds = 0.5f;
constexpr float kFallSpacingSeconds = 0.05f;

constexpr int kMostMonsterCoins = 20;
constexpr float kMonsterShowerSeconds = 0.5f;

constexpr Vec3 kShowerSpout{-30.f, 0.f, 0.f};
constexpr float kShowerFlightSeconds = 2.f;
constexpr float kShowerSpacingSeconds = 0.1f;

/// A huge balance must not wrap round to nothing.
int Sum(int balance, int change) {
  // Widened to 64 bits before adding: 2,147,483,000 and 1,000 give 2,147,484,000, which is cut to
  // 2,147,483,647, and 30 less 50 gives 0.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + change, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void CoinsManager::Awake() {
  instance = this;
  SetCoins(GameSettings::GetCoinsAmount());
}

void CoinsManager::Start() {
  // Only looked up, so that a scene without road coins says so from the start.
  PoolManager::GetPoolByName(PoolNames::kCoins);
  for (const Ref<GameObject> coin : PoolManager::GetPoolByName(PoolNames::kCoinsUI)->pooledObjects) {
    coin->Get<CoinUI>()->Init(_setup.coinsPanel->CoinsImage()->rectTransform);
  }
}

void CoinsManager::SetCoins(int amount) {
  _coinsAmount = std::max(amount, 0);
  GameSettings::SetCoinsAmount(_coinsAmount);
}

void CoinsManager::AddSomeCoins(int coinsToAdd) {
  SetCoins(Sum(_coinsAmount, coinsToAdd));
  UpdateCoinsOnPanel();
  OnAddCoin();
}

// The coin counts at once, but its flight brings it to the counter only on landing, through
// UpdateCoinsOnPanel.
void CoinsManager::AddCoinForOvertake(const Transform& carTransform) {
  SetCoins(Sum(_coinsAmount, 1));
  GeneratePickedByCarCoin(carTransform);
}

void CoinsManager::LoseSomeCoins(int coinsToLoose, bool animated, bool mute) {
  if (_coinsAmount == 0) return;
  if (!mute) Game::AudioHandler::PlayCoinsSpendSound();
  // Cut before the drop starts, so that no more coins fall than are lost: with a balance of 30, a
  // loss of 80 drops at most 30.
  coinsToLoose = std::min(coinsToLoose, _coinsAmount);
  // Started before the count, because the count's completion stops it through this handle.
  const RoutineHandle falling = animated ? StartRoutine(DropCoins(coinsToLoose)) : RoutineHandle();
  _setup.coinsPanel->StartCoinsScaleAnimation(true);
  ChangeValueGradualy(-coinsToLoose, kLossSeconds, true, {this, [this, falling] {
                                                            FinishCounting();
                                                            falling.Stop();
                                                          }});
}

void CoinsManager::AddCoinsWithAnimation(int coinsToAdd, float duration) {
  _setup.coinsPanel->StartCoinsScaleAnimation(true);
  ChangeValueGradualy(coinsToAdd, duration, false, {this, &CoinsManager::FinishCounting});
}

void CoinsManager::ChangeValueGradualy(int coinsToAdd, float duration, bool mute, Action<> OnCoinsChanged) {
  StartRoutine(CountChange(coinsToAdd, duration, mute, std::move(OnCoinsChanged)));
}

Routine CoinsManager::CountChange(int valueToAdd, float duration, bool mute, Action<> onDone) {
  // The whole change is stored before the first wait, so a count that is cut short loses no coins;
  // only the display is spread over time.
  SetCoins(Sum(_coinsAmount, valueToAdd));
  // Also keeps a zero duration away from the division below.
  if (duration <= 0.f) {
    UpdateCoinsOnPanel();
    onDone();
    co_return;
  }

  if (!mute) Lumo::AudioController::PlaySound(kCountingClip, Lumo::StreamGroup::FX, 1.f, true);
  // A gain counts up by a fixed step, worked out in the physics step's own precision, where 100 coins over a second
  // make exactly 2 a step, and so takes its whole duration; a loss shows at the first step and ends at the next. The
  // counter shows the balance less what the gains being counted have still to show, so that a coin picked up meanwhile
  // shows at once and gains that overlap never fall back to one another's values.
  struct Pending {
    Ref<CoinsManager> owner;
    double left;
    void Count(double coins) {
      left -= coins;
      owner->_coinsToCount -= coins;
    }
    // A count that is cut short gives back what it did not show.
    ~Pending() {
      if (owner) owner->_coinsToCount -= left;
    }
  } pending{Ref(*this), static_cast<double>(std::max(valueToAdd, 0))};
  // Raised before the first display, so that a gain of 100 on a balance of 40 does not show 140 at
  // once: over one second, the first step shows 140 - 98 = 42.
  _coinsToCount += pending.left;
  const float step = static_cast<float>(valueToAdd) / duration * Time::kPhysicsStepSeconds;
  // A change of nothing has nothing to show, and ends inside the call.
  for (bool isToShow = valueToAdd != 0; isToShow; isToShow = pending.left > 0.) {
    // The last step takes only what is left, so a gain never counts past its end. A loss has 0
    // left and a negative step, which gives 0.
    pending.Count(std::clamp<double>(step, 0., pending.left));
    // A loss in the middle of a gain can push the balance below what is still to show; the counter
    // then stays at 0.
    const double shown = std::max(static_cast<double>(_coinsAmount) - _coinsToCount, 0.);
    _setup.coinsPanel->UpdateCoinsText(static_cast<int>(shown), false);
    co_await PhysicsStep();
  }
  if (!mute) Lumo::AudioController::StopSound(kCountingClip);
  onDone();
}

void CoinsManager::FinishCounting() {
  _setup.coinsPanel->StopCoinsScaleAnimation();
  _setup.uiManager->UpdateMissionsPanel();
}

void CoinsManager::UpdateCoinsOnPanel() { _setup.coinsPanel->UpdateCoinsText(_coinsAmount, true); }

void CoinsManager::ShowCoinsPanel() { _setup.coinsPanel->Show(); }

void CoinsManager::HideCoinsPanel() { _setup.coinsPanel->Hide(); }

Vec3 CoinsManager::CounterPosition() const { return _setup.coinsPanel->CoinsImage()->transform.Position(); }

Vec2 CoinsManager::RandomPointOfHolder() const {
  const Rect& area = _setup.coinsHolderTransform->LocalRect();
  return {Random::Range(area.position.x, area.Max().x), Random::Range(area.position.y, area.Max().y)};
}

Routine CoinsManager::DropCoins(int count) {
  for (int left = std::min(count, kMostFallingCoins); left > 0; --left) {
    const Vec3 fall{Random::Range(-50.f, 50.f), Random::Range(-250.f, -150.f), 0.f};
    CoinUI::ShowAt(CounterPosition() + CoinUI::kBesideCounter).MoveCoin({}, CounterPosition() + fall, kFallSeconds);
    co_await Seconds(kFallSpacingSeconds);
  }
}

void CoinsManager::GeneratePickedCoin(Vec3 worldPosition) {
  const Vec2 scatter{Random::Range(-50, 50), Random::Range(0, 50)};
  // Reads the balance at landing, not at launch, so coins earned during the flight are included.
  const Action<> onLanding{this, [this] {
                             UpdateCoinsOnPanel();
                             Game::AudioHandler::PlayCoinSound2();
                           }};
  CoinUI::ShowOver(worldPosition, scatter).MoveCoin(onLanding, CounterPosition(), kFlightSeconds);
}

void CoinsManager::GenerateCrossroadMonsterCoins(int coinsAmount) { StartRoutine(LaunchMonsterCoins(coinsAmount)); }

Routine CoinsManager::LaunchMonsterCoins(int count) {
  const Action<> onLanding{this, [this] { _setup.coinsPanel->UpdateCoinsText(_coinsAmount, false); }};
  for (int left = std::min(count, kMostMonsterCoins); left > 0; --left) {
    // Moves the origin from the centre of the screen to its corner: on a screen of 1920 by 1080,
    // (0, 0) becomes (960, 540).
    const Vec3 place{RandomPointOfHolder() + Screen::Size() * 0.5f, 0.f};
    CoinUI::ShowAt(place).MoveCoin(onLanding, CounterPosition(), kFlightSeconds);
    co_await Seconds(kMonsterShowerSeconds / static_cast<float>(count));
  }
  UpdateCoinsOnPanel();
}

void CoinsManager::GenerateCoins(int coinsAmount) { _shower = StartRoutine(Shower(coinsAmount)); }

Routine CoinsManager::Shower(int count) {
  _allowedToCollectAllCoins = false;
  for (int left = count; left > 0; --left) {
    Transform& coin = CoinUI::ShowAt(CounterPosition() + kShowerSpout).transform.SetLocalScale(0.5f);
    const Vec2 place = RandomPointOfHolder() + _setup.coinsHolderTransform->LocalRect().Centre();
    Tweens::LocalMoveX(coin, place.x, kShowerFlightSeconds);
    Tweens::LocalMoveY(coin, place.y, kShowerFlightSeconds).SetEase(Ease::OutBounce);
    Tweens::Scale(coin, 1.5f, kShowerFlightSeconds);
    // The counter shows the coins still to pour: for 3 it goes 2, 1, 0, and then back to the
    // balance.
    _setup.coinsPanel->UpdateCoinsText(left - 1, false);
    co_await Seconds(kShowerSpacingSeconds);
  }
  UpdateCoinsOnPanel();
  // From here one tap takes all, although the last coin is still in the air for almost two
  // seconds.
  _allowedToCollectAllCoins = true;
  TouchController::SetActive(true);
}

void CoinsManager::OnScreenCoinTaped() {
  CoinsManager& coins = *instance;
  if (coins._collectedAllScreenCoins) return;
  if (coins._allowedToCollectAllCoins) {
    coins.OnAllScreenCoinsTapped();
    return;
  }
  coins.SetCoins(Sum(coins._coinsAmount, 1));
  coins.UpdateCoinsOnPanel();
  // With 30 set and 5 tapped during the shower, 25 are left for the tap that takes all.
  if (--coins.screenCoinsAmount <= 0) coins._setup.missionsController->OnAllCoinsTapped();
}

void CoinsManager::OnAllScreenCoinsTapped() {
  // Must come first: each OnCoinTaped below calls OnScreenCoinTaped, which would otherwise add the
  // coins again and come back here.
  _collectedAllScreenCoins = true;
  SetCoins(Sum(_coinsAmount, screenCoinsAmount));
  UpdateCoinsOnPanel();
  // A call during the shower must end it, or more coins would come after the mission has been
  // told.
  BreakCoinsGenerationCoroutine();
  for (const Ref<CoinUI> coin : _setup.coinsHolderTransform->gameObject.GetAllInChildren<CoinUI>()) coin->OnCoinTaped();
  _setup.missionsController->OnAllCoinsTapped();
}
