/*
 * Removes coins from the road. The player's pick-up sends a picture to the counter, and
 * CountLandedCoin adds the coin when it arrives; any other pick-up only plays a clip, whose end
 * must call DisableCoinEvent.
 */
#include "game/shell/coins/coin.h"

#include "engine/animation/animator.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/shell/coins/coin_ui.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/pick_ups/spawn_controller.h"

namespace {

void CountLandedCoin() {
  CoinsManager::instance->AddSomeCoins(1);
  Game::AudioHandler::PlayCoinSound2();
}

}  // namespace

void Coin::Awake() { _animator = gameObject.Get<Animator>(); }

void Coin::OnEnable() {
  // Neighbouring coins must not spin in step.
  const Animator::StateInfo state = _animator->CurrentState();
  _animator->Play(state.name, 0, Random::Range(0.f, state.length));
}

void Coin::PickUp(bool pickedByPlayer) {
  // A coin already removed must not be paid twice.
  if (!gameObject.ActiveSelf()) return;
  if (!pickedByPlayer) {
    _animator->SetTrigger("pickUp");
    return;
  }
  if (_coinType == CoinType::Single) CoinsManager::instance->OnSomeCoinsPicked();
  Game::AudioHandler::PlayCoinSound();
  DisableCoin(true);
}

void Coin::DisableCoin(bool pickedByPlayer) {
  if (pickedByPlayer) CoinUI::ShowOver(_coinCenter->Position()).MoveToCoinsUI(&CountLandedCoin);
  PoolManager::GetPoolByName(PoolNames::kCoinPickUpParticle)->GetPooledObject(transform.Position(), true);
  // Reads the type and resets it in one step, so a group coin is not reported to the
  // SpawnController now but is Single when next used.
  if (std::exchange(_coinType, CoinType::Single) == CoinType::Single) SpawnController::instance->OnCoinPickedUp(Road);
  gameObject.SetActive(false);
}
