/*
 * Runs a money bag from its hop onto the road to the burst that ends its use. OnEnable resets what
 * the last use left behind, so a pooled bag can be activated again and again. PickUp tells
 * SpawnController of the taking and then lets Burst play the particles and switch the object off.
 */
#include "game/missions/police/money_bag.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/world/pick_ups/spawn_controller.h"

namespace {
constexpr float kHopHeight = 2.f;
// Up and down together take 0.4 s.
constexpr float kHalfHopSeconds = 0.2f;
}  // namespace

void MoneyBag::OnEnable() {
  // A burst left from an earlier use would switch the bag off in the middle of this one.
  _burst.Stop();
  _isTaken = false;
  ShowBurst(false);
  // The present height is taken as the ground, so the bag must be placed before it is activated.
  const float ground = transform.Position().y;
  const auto fall = [this, ground] { Tweens::MoveY(transform, ground, kHalfHopSeconds).SetEase(Ease::InQuad); };
  Tweens::MoveY(transform, ground + kHopHeight, kHalfHopSeconds).OnComplete({this, fall});
}

void MoneyBag::PickUp(bool pickedByPlayer) {
  // Anyone else's touch is turned away before the flag is set, so the bag stays free for the
  // player. The flag is set before the report below, during which IsOnRoad is already false.
  if (!pickedByPlayer || std::exchange(_isTaken, true)) return;
  SpawnController::instance->OnMoneyBagPicked(roadReference);
  // The last bag has sent them all back to the pool, itself included.
  if (gameObject.ActiveInHierarchy()) _burst = StartRoutine(Burst());
}

void MoneyBag::ShowBurst(bool isBursting) {
  _setup.bag->SetActive(!isBursting);
  _setup.areaHighlight->SetActive(!isBursting);
  _setup.moneyParticle->gameObject.SetActive(isBursting);
}

Routine MoneyBag::Burst() {
  ShowBurst(true);
  _setup.moneyParticle->Play();
  co_await Seconds(_setup.moneyParticle->setup.duration);
  gameObject.SetActive(false);
}
