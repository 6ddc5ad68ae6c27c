#include "framework/core/interface/views/ordered_scene_object.h"

namespace Lumo {

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  _ignoreNext = true;
  gameObject.SetActive(visible);
  _ignoreNext = false;
  (visible ? OnShown : OnHide)();
}

void OrderedSceneObject::OnEnable() {
  if (!_ignoreNext) OrderedViewsManager::AddView(this, _order);
}

void OrderedSceneObject::OnDisable() {
  if (!_ignoreNext) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

}  // namespace Lumo
