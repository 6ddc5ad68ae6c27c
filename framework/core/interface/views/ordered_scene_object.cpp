#include "framework/core/interface/views/ordered_scene_object.h"

namespace Lumo {

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  _ignoreNext = true;
  gameObject.SetActive(visible);
  _ignoreNext = false;
  (visible ? OnShown : OnHide)();
}

void OrderedSceneObject::OnEnable() {
  if (_ignoreNext) return;
  OrderedViewsManager::AddView(this, _order);
  // Switched on by its owner while the stack hides it: it is still listed as hidden, so the stack has nothing new to
  // tell it, yet it must not show over the view that covers it.
  const std::optional<OrderedViewsManager::ViewNode> node = OrderedViewsManager::FindNode(this);
  if (node && !node->visible && gameObject.ActiveSelf()) OnVisibilityChanged(false);
}

void OrderedSceneObject::OnDisable() {
  if (!_ignoreNext) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

}  // namespace Lumo
