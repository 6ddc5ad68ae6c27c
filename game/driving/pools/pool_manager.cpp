#include "game/driving/pools/pool_manager.h"

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "platform/folders.h"

namespace {

const PoolCache* FindSize(const std::vector<PoolCache>* sizes, std::string_view poolName) {
  if (!sizes) return nullptr;
  const auto found = std::ranges::find(*sizes, poolName, &PoolCache::poolName);
  return found == sizes->end() ? nullptr : &*found;
}

}  // namespace

PoolManager::PoolManager(Setup setup)
    : _objectsContainer(setup.objectsContainer),
      _useCache(setup.useCache),
      _currentCacheId(std::move(setup.currentCacheId)) {
  for (Pool::Setup& pool : setup.pools) AddPool(std::move(pool));
}

std::string PoolManager::CachePath() { return fmt::format("{}/{}.json", Platform::Folders::Data(), CACHE_FILE_NAME); }

void PoolManager::AddPool(Pool::Setup pool) {
  if (Find(pool.name)) {
    Log::Error("There is already a pool named \"{}\"", pool.name);
    return;
  }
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
    while (std::ssize(pool->pooledObjects) > std::max(pool->poolSize, 0)) {
      Destroy(pool->pooledObjects.back());
      pool->pooledObjects.pop_back();
    }
  }
}

void PoolManager::Awake() {
  instance = this;
  Init();
}

void PoolManager::OnDestroy() {
  if (_useCache && _isInited) LearnSizes();
}

void PoolManager::InitSingletone() {
  instance = FindComponent<PoolManager>();
  if (instance) instance->Init();
}

void PoolManager::Init() {
  if (std::exchange(_isInited, true)) return;
  if (!_objectsContainer) _objectsContainer = GameObject::Create("[PooledObjects]");
  if (_useCache) TakeCachedSizes();
  for (const auto& pool : _pools) InitializePool(*pool);
}

void PoolManager::TakeCachedSizes() {
  if (_currentCacheId.empty()) _currentCacheId = gameObject.GetScene().Name();
  _cache = PoolManagerCache::Load(CachePath());
  const std::vector<PoolCache>* sizes = _cache.GetPoolCache(_currentCacheId);
  for (const auto& pool : _pools) {
    // One that may not grow keeps the size that it was made for.
    const PoolCache* learnt = pool->willGrow ? FindSize(sizes, pool->name) : nullptr;
    if (learnt) pool->poolSize = std::max(pool->poolSize, learnt->poolSize);
  }
}

void PoolManager::LearnSizes() {
  const std::vector<PoolCache>* earlier = _cache.GetPoolCache(_currentCacheId);
  std::vector<PoolCache> sizes;
  for (const auto& pool : _pools) {
    if (!pool->objectToPool) continue;
    const int size = std::min(static_cast<int>(pool->pooledObjects.size()), PoolManagerCache::kLargestPool);
    if (const PoolCache* learnt = FindSize(earlier, pool->name)) {
      sizes.push_back(*learnt);
      sizes.back().UpdateSize(size);
    } else {
      sizes.emplace_back(pool->name, size);
    }
  }
  _cache.UpdateCache(_currentCacheId, std::move(sizes));
  _cache.Save(CachePath());
}

void PoolManager::InitializePool(Pool& pool) {
  if (!pool.objectToPool) {
    Log::Error("There is no template attached to the pool \"{}\"", pool.name);
    return;
  }
  for (int count = 0; count < pool.poolSize; ++count) {
    GameObject& clone = AddObjectToPool(pool);
    clone.SetName(clone.Name() + std::to_string(_instId++));
  }
}

Ref<Pool> PoolManager::Find(std::string_view poolName) const {
  const auto found = std::ranges::find_if(_pools, [poolName](const auto& pool) { return pool->name == poolName; });
  return found == _pools.end() ? nullptr : found->get();
}
