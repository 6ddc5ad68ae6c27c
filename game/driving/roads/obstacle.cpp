/*
 * Stands a random pooled model on the left or right of the road and later breaks it up. Initialize
 * prepares a holder for each use, and the model goes back when it is destroyed or when the holder
 * is disabled.
 */
#include "game/driving/roads/obstacle.h"

#include "engine/tween/tween.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/utility/extensions.h"

namespace {
constexpr float kBreakUpRealSeconds = 2.f;
}

void Obstacle::Init() {
  if (std::exchange(_inited, true)) return;
  for (const std::string& name : _setup.obstaclesPoolsNames)
    _obstaclesPools.push_back(PoolManager::GetPoolByName(name));
}

void Obstacle::Initialize() {
  Init();
  if (Game::CoreExtensions::Prob50()) {
    SpawnObcstacle(_setup.rightPositionTransform->Position(), {0.f, 180.f, 0.f});
  } else {
    SpawnObcstacle(_setup.leftPositionTransform->Position(), kZero);
  }
}

void Obstacle::SpawnObcstacle(Vec3 position, Vec3 eulerRotation) {
  const Ref<Pool> pool = Extensions::RandomOne(_obstaclesPools);
  _obstacleRef = pool ? pool->GetPooledObject(position, true) : nullptr;
  // A missing pool or model leaves the holder bare, yet the effect below is still reset for its
  // next use.
  if (_obstacleRef) _obstacleRef->transform.SetEulerAngles(eulerRotation).SetParent(transform);

  GameObject& effect = *_setup.destroyParticle;
  effect.transform.SetEulerAngles(eulerRotation);
  effect.SetActive(false);
  for (Transform* piece : effect.transform.Children()) piece->gameObject.SetActive(true);
}

void Obstacle::DestroyObstacle() {
  _setup.destroyParticle->SetActive(true);
  HideModel();
  // The holder has to stay active until then, because the effect is part of it. HideModel has
  // already emptied the reference, so a second call on disabling does nothing.
  Tweens::DelayedCall(kBreakUpRealSeconds, {this, [this] { gameObject.SetActive(false); }});
}

void Obstacle::HideModel() {
  // Once it is back in its pool, another holder may take it.
  if (const Ref<GameObject> model = std::exchange(_obstacleRef, {})) model->SetActive(false);
}
