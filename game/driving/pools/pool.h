#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

/// Clones of one template. Taking one is activating it, and giving it back is deactivating it.
/// A request gives the first free clone, else a new one if the pool may grow, else nothing.
class Pool final : public Object {
 public:
  struct Setup {
    std::string name;
    Template objectToPool;
    int poolSize = 10;
    bool willGrow = true;
    /// The clones' parent, when it is not the manager's common one.
    Ref<Transform> objectsContainer;
  };
  explicit Pool(Setup setup);

  /// For this one a clone under an inactive parent is free too.
  Ref<GameObject> GetPooledObject(Vec3 position, bool activateObject);
  Ref<GameObject> GetPooledObject(bool activateObject = false);
  /// Left as it is.
  Ref<GameObject> GetHierarchyPooledObject();
  void ReturnToPoolEverything();

  std::string name;
  Template objectToPool;
  int poolSize;
  bool willGrow;
  Ref<Transform> objectsContainer;
  /// In order of creation.
  std::vector<Ref<GameObject>> pooledObjects;

 private:
  Ref<GameObject> FindOrGrow(bool (GameObject::*isInUse)() const);
};
