#pragma once

#include "engine/scene/component.h"
#include "framework/core/interface/views/ordered_views_manager.h"

namespace Lumo {

/// Makes its object an ordered view, which is deactivated while others cover it. Switching the object off while it is
/// covered goes unheard (an object that is already off is told nothing), so it comes back when uncovered: to take it
/// away for good then, remove it from the stack first or destroy it.
class OrderedSceneObject final : public Component, public IOrderedView {
 public:
  /// Order 0 means one above the top.
  explicit OrderedSceneObject(int order = 0) : _order(order) {}

  void OnVisibilityChanged(bool visible) override;

  Event<> OnShown;
  Event<> OnHide;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int _order;
  /// Set only while the stack itself switches the object.
  bool _ignoreNext = false;
};

}  // namespace Lumo
