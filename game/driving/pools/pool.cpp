/*
 * Hands out clones by scanning for the first one not in use, with the active state as the sole
 * record of use. A clone handed out inactive is therefore offered again until its taker activates
 * it.
 */
#include "game/driving/pools/pool.h"

#include "game/driving/pools/pool_manager.h"

Pool::Pool(Setup setup)
    : name(std::move(setup.name)),
      objectToPool(std::move(setup.objectToPool)),
      poolSize(setup.poolSize),
      willGrow(setup.willGrow),
      objectsContainer(setup.objectsContainer) {}

Ref<GameObject> Pool::GetPooledObject(Vec3 position, bool activateObject) {
  const Ref<GameObject> object = GetHierarchyPooledObject();
  if (object) {
    // The clone is placed before it is activated, so that whatever runs on activation finds it at
    // the new position.
    object->transform.SetPosition(position);
    object->SetActive(activateObject);
  }
  return object;
}

Ref<GameObject> Pool::GetPooledObject(bool activateObject) {
  const Ref<GameObject> object = FindOrGrow(&GameObject::ActiveSelf);
  if (object) object->SetActive(activateObject);
  return object;
}

Ref<GameObject> Pool::GetHierarchyPooledObject() { return FindOrGrow(&GameObject::ActiveInHierarchy); }

// The count is taken once, so clones added during the loop are left as they are.
void Pool::ReturnToPoolEverything() {
  // By index: an object that is switched off may take another from this pool, which then grows.
  for (std::size_t index = 0, count = pooledObjects.size(); index < count; ++index) {
    if (const Ref<GameObject> object = pooledObjects[index]) object->SetActive(false);
  }
}

Ref<GameObject> Pool::FindOrGrow(bool (GameObject::*isInUse)() const) {
  for (const Ref<GameObject> object : pooledObjects) {
    if (object && !((*object).*isInUse)()) return object;
  }
  if (!willGrow || !objectToPool) return {};
  return PoolManager::AddObjectToPool(*this);
}
