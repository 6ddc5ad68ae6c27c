/*
 * Runs a chest from pick-up to removal. PickUp pays the full worth, fixes the chest to the car and
 * starts Open, which follows the animator and starts ThrowCoins partway through the clip.
 * Deactivating the chest at the end leads to OnDisable, which takes it off the car.
 */
#include "game/shell/coins/chest.h"

#include "engine/physics/collider.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/shell/coins/coin_ui.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/pick_ups/spawn_controller.h"

namespace {
constexpr int kWorth = 20;
constexpr char kOpeningState[] = "PickUp";
}  // namespace

void Chest::OnEnable() { gameObject.Get<Collider>()->SetEnabled(true); }

void Chest::OnDisable() {
  // Whoever hides the chest, it must not come out of its pool still fixed to the car.
  if (!gameObject.ActiveSelf() && std::exchange(_isRiding, false)) {
    transform.SetParent(PoolManager::ObjectsContainerTransform());
  }
}

void Chest::PickUp(bool pickedByPlayer) {
  if (!pickedByPlayer) return;
  // Prevents a second pick-up during the ride; OnEnable switches it on again for the next use.
  gameObject.Get<Collider>()->SetEnabled(false);
  CarController& car = *CarController::instance;
  if (HasAny(car.movingDirection, Direction::E | Direction::S)) {
    transform.SetRotation(AngleAxis(180.f, kUp) * transform.Rotation());
  }
  transform.SetParent(car.transform);
  _isRiding = true;

  _setup.animatorRef->SetTrigger("pickUp");
  CoinsManager::instance->AddSomeCoins(kWorth);
  SpawnController::instance->OnChestPickedUp(roadReference);
  Game::AudioHandler::PlayCoinsSpendSound();
  StartRoutine(Open());
}

Routine Chest::Open() {
  // Until the trigger has led to this state, normalizedTime belongs to an earlier clip.
  const Ref<Animator> animator = _setup.animatorRef;
  while (!animator->CurrentState().IsName(kOpeningState)) co_await NextFrame();
  for (bool hasThrown = false; animator->CurrentState().normalizedTime < 1.f;) {
    if (!hasThrown && animator->CurrentState().normalizedTime > _setup.coinsSpawnNormilizedTime) {
      hasThrown = true;
      StartRoutine(ThrowCoins());
    }
    co_await NextFrame();
  }
  gameObject.SetActive(false);
}

Routine Chest::ThrowCoins() {
  for (int thrown = 0; thrown < _setup.coinsAmount; ++thrown) {
    const Vec2 scatter{Random::Range(-50, 50), Random::Range(-50, 50)};
    // The empty callback means that a landing coin adds nothing: PickUp has already paid.
    CoinUI::ShowOver(_setup.chestModelRef->Position(), scatter).MoveToCoinsUI({});
    // By default 0.7 / 20 = 0.035 seconds between coins. An amount of zero never gets here to
    // divide.
    co_await Seconds(_setup.coinsSpawnTime / static_cast<float>(_setup.coinsAmount));
  }
}
