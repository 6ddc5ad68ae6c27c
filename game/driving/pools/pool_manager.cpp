/*
 * Owns the named pools, fills them once and finds them by name. Filling starts from Awake or from
 * the first GetPoolByName, whichever comes first, and both go through Init. Each new clone, at
 * filling or when a pool grows later, passes through AddObjectToPool, which puts it away inactive.
 */
#include "game/driving/pools/pool_manager.h"

#include "engine/scene/resources.h"

PoolManager::PoolManager(Setup setup) : _objectsContainer(setup.objectsContainer) {
  for (Pool::Setup& pool : setup.pools) AddPool(std::move(pool));
}

void PoolManager::AddPool(Pool::Setup pool) {
  if (Find(pool.name)) {
    Log::Error("There is already a pool named \"{}\"", pool.name);
    return;
  }
  // Each pool has its own allocation, so references to it stay good when this vector grows.
  _pools.push_back(std::make_unique<Pool>(std::move(pool)));
}

Ref<Pool> PoolManager::GetPoolByName(std::string_view poolName) {
  if (!instance) InitSingletone();
  const Ref<Pool> pool = instance ? instance->Find(poolName) : nullptr;
  if (!pool) Resources::ReportMissing("pool", poolName);
  return pool;
}

GameObject& PoolManager::AddObjectToPool(Pool& pool) {
  // The clone of an active template wakes and is enabled here, before it is put away.
  GameObject& clone =
      Instantiate(pool.objectToPool, pool.objectsContainer ? *pool.objectsContainer : ObjectsContainerTransform());
  clone.SetActive(false);
  pool.pooledObjects.push_back(clone);
  return clone;
}

void PoolManager::ReloadPools() {
  for (const auto& pool : _pools) {
    while (pool->objectToPool && std::ssize(pool->pooledObjects) < pool->poolSize) AddObjectToPool(*pool);
    // Surplus clones go from the newest back, whether or not they are in use, and a negative size
    // counts as 0.
    while (std::ssize(pool->pooledObjects) > std::max(pool->poolSize, 0)) {
      Destroy(pool->pooledObjects.back());
      pool->pooledObjects.pop_back();
    }
  }
}

void PoolManager::Awake() {
  // The instance is set before Init, since filling a pool without its own container reaches the
  // common one through it.
  instance = this;
  Init();
}

void PoolManager::InitSingletone() {
  instance = FindComponent<PoolManager>();
  if (instance) instance->Init();
}

void PoolManager::Init() {
  // The flag is raised on entry, so an Awake that follows an early look-up does not fill the pools
  // twice.
  if (std::exchange(_isInited, true)) return;
  if (!_objectsContainer) _objectsContainer = GameObject::Create("[PooledObjects]");
  for (const auto& pool : _pools) InitializePool(*pool);
}

void PoolManager::InitializePool(Pool& pool) {
  if (!pool.objectToPool) {
    Log::Error("There is no template attached to the pool \"{}\"", pool.name);
    return;
  }
  for (int count = 0; count < pool.poolSize; ++count) {
    GameObject& clone = AddObjectToPool(pool);
    // The number runs on from pool to pool, and clones added later by growth get none.
    clone.SetName(clone.Name() + std::to_string(_instId++));
  }
}

Ref<Pool> PoolManager::Find(std::string_view poolName) const {
  const auto found = std::ranges::find_if(_pools, [poolName](const auto& pool) { return pool->name == poolName; });
  return found == _pools.end() ? nullptr : found->get();
}
