/*
 * Keeps hidden figures alive across scene loads, then shows them all at one position, turned 90
 * degrees about the vertical axis.
 */
#include "game/driving/pools/temp_pool.h"

void TempSkeleton::Awake() {
  KeepAcrossScenes(gameObject);
  gameObject.SetActive(false);
}

void TempPool::Start() {
  _instance = this;
  KeepAcrossScenes(gameObject);
}

void TempPool::ActivateObjectsInPool(Vec3 positionToSet) {
  for (const Ref<TempSkeleton> skeleton : _skeletons) {
    skeleton->gameObject.SetActive(true);
    skeleton->transform.SetPosition(positionToSet).SetEulerAngles({0.f, 90.f, 0.f});
  }
}
