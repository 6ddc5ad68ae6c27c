#pragma once

#include <optional>

#include "framework/core/utility/observer.h"

namespace Lumo {

/// An overlay that must not be seen together with others.
class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  virtual void OnVisibilityChanged(bool visible) = 0;
};

/// The stack of overlays: only those of the highest order are shown, and none during a fullscreen advert.
/// Views are not owned. One that is an engine object and is destroyed while listed is dropped with a warning; any other
/// must be removed before it is freed.
namespace OrderedViewsManager {

struct ViewNode {
  Observer<IOrderedView> view;
  int order;
  /// What the view was last told.
  bool visible = false;
};

/// Order 0 means one above the top. A view that is already listed is moved.
void AddView(IOrderedView* view, int order);
void RemoveView(const IOrderedView* view);

void SetVisibility(bool visible);
/// Tells each view whose visibility is not what it was last told.
void Refresh();
int GetNextOrder();
bool IsVisibilityAny();
/// None while the stack is empty.
std::optional<ViewNode> TopNode();
std::optional<ViewNode> LowestNode();
/// The view's entry; none when it is not listed.
std::optional<ViewNode> FindNode(const IOrderedView* view);

}  // namespace OrderedViewsManager
}  // namespace Lumo
