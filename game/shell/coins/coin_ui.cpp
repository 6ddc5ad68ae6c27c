/*
 * Shows a pooled coin on the screen, flies it to a target or plays it out after a tap. ShowAt and
 * ShowOver hand out a coin; enabling it resets it and works out its goal beside the counter, and
 * the caller then starts a flight or its own tweens. A tap goes through OnCoinTaped to
 * CoinsManager, which changes the balance.
 */
#include "game/shell/coins/coin_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/hud/flight.h"
#include "game/shell/hud/ui_manager.h"

namespace {

constexpr float kTapSeconds = 1.f;
constexpr float kTapFadeSeconds = 0.5f;

}  // namespace

CoinUI& CoinUI::ShowAt(Vec3 screenPosition) {
  return *PoolManager::GetPoolByName(PoolNames::kCoinsUI)->GetPooledObject(screenPosition, true)->Get<CoinUI>();
}

CoinUI& CoinUI::ShowOver(Vec3 worldPosition, Vec2 screenOffset) {
  // The depth of the projected point is dropped, as a screen position has z 0.
  return ShowAt({Vec2(Camera::Main()->WorldToScreenPoint(worldPosition)) + screenOffset, 0.f});
}

void CoinUI::Init(Ref<RectTransform> /*targetRect*/) {
  _coinUIPosition = UIManager::instance->PickedCoinsTarget()->transform.Position() + kBesideCounter;
}

// A reused coin keeps what its last trip left: faded to alpha 0, untappable, or scaled to 1.5 by
// the shower.
void CoinUI::OnEnable() {
  Init({});
  SetTappable(true);
  _setup.coinImageRef->SetAlpha(1.f);
  transform.SetLocalScale(1.f);
}

void CoinUI::SetTappable(bool tappable) {
  // A coin without a button must not swallow a finger that reaches for the joystick.
  _setup.coinImageRef->raycastTarget = tappable && _setup.buttonRef;
  if (_setup.buttonRef) _setup.buttonRef->SetInteractable(tappable);
}

void CoinUI::MoveToCoinsUI(Action<> onCompleteAction) {
  Flight::WithTwoBends(gameObject, _coinUIPosition, _setup.coinMoveTime, std::move(onCompleteAction));
}

void CoinUI::MoveCoin(Action<> onCompleteAction, Vec3 finalScreenPosition, float movingTime) {
  Flight::WithOneBend(gameObject, finalScreenPosition, movingTime, std::move(onCompleteAction));
}

void CoinUI::OnCoinTaped() {
  // Comes first, so that a second tap during the one-second punch cannot count the coin again.
  SetTappable(false);
  CoinsManager::OnScreenCoinTaped();
  Tweens::PunchScale(transform, {1.f, 1.f, 0.f}, kTapSeconds, 1);
  Tweens::PunchPosition(transform, {0.f, 10.f, 0.f}, kTapSeconds, 1).OnComplete({this, [this] {
                                                                                   gameObject.SetActive(false);
                                                                                 }});
  // Takes half as long as the punch, so the coin is already invisible when the punch ends and
  // switches it off.
  Tweens::Fade(*_setup.coinImageRef, 0.f, kTapFadeSeconds);
  Game::AudioHandler::PlayCoinSound();
}
