#include "framework/core/interface/views/ordered_views_manager.h"

#include "framework/core/events/ads_interop.h"
#include "platform/log.h"

namespace Lumo::OrderedViewsManager {
namespace {

bool globalVisible = true;

void OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }

bool IsLost(const ViewNode& node) {
  if (node.view.Get()) return false;
  Log::Warning(
      "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was called.\n"
      "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
      node.order);
  return true;
}

/// From the top down, without the views that are gone. Good until a view is told something, which may change it.
std::vector<ViewNode>& Stack() {
  static std::vector<ViewNode> stack = [] {
    ADS::AdsInterop::OnFullscreenAdVisibilityChanged.Add(&OnFullscreenAdVisibilityChanged);
    globalVisible = !ADS::AdsInterop::IsFullscreenAdVisible();
    return std::vector<ViewNode>();
  }();
  std::erase_if(stack, IsLost);
  return stack;
}

ViewNode* Find(const IOrderedView* view) {
  for (ViewNode& node : Stack()) {
    if (node.view.Get() == view) return &node;
  }
  return nullptr;
}

void Unlink(const IOrderedView* view) {
  std::erase_if(Stack(), [view](const ViewNode& node) { return node.view.Get() == view; });
}

/// A view that throws is dropped.
void Tell(ViewNode& node, bool visible) {
  node.visible = visible;
  IOrderedView* view = node.view.Get();
  if (!Utils::Try("Ordered View", [&] { view->OnVisibilityChanged(visible); })) Unlink(view);
}

ViewNode* FirstOutOfDate() {
  std::vector<ViewNode>& stack = Stack();
  for (ViewNode& node : stack) {
    if (node.visible != (globalVisible && node.order == stack.front().order)) return &node;
  }
  return nullptr;
}

}  // namespace

void AddView(IOrderedView* view, int order) {
  if (!view) return Log::Error("Ordered Views: You trying add is NULL");
  if (const ViewNode* listed = Find(view)) {
    if (listed->order == (order == 0 ? Stack().front().order : order)) return Refresh();
    RemoveView(view);
  }

  if (order == 0) order = GetNextOrder();
  std::vector<ViewNode>& stack = Stack();
  const auto place = std::ranges::lower_bound(stack, order, std::greater{}, &ViewNode::order);
  ViewNode& added = *stack.insert(place, {Observer(*view), order});
  if (const ViewNode& top = stack.front(); order < top.order) {
    const IOrderedView& topView = *top.view.Get();
    Log::Info("Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
              order, top.order, TypeName(typeid(topView)));
    Tell(added, false);
  }
  Refresh();
}

void RemoveView(const IOrderedView* view) {
  if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
  Unlink(view);
  Refresh();
}

void SetVisibility(bool visible) {
  Stack();
  if (std::exchange(globalVisible, visible) != visible) Refresh();
}

void Refresh() {
  // One view at a time, each from a fresh look: it may add and remove views while it is told.
  while (ViewNode* node = FirstOutOfDate()) Tell(*node, !node->visible);
}

std::optional<ViewNode> TopNode() { return Stack().empty() ? std::nullopt : std::optional(Stack().front()); }

std::optional<ViewNode> LowestNode() { return Stack().empty() ? std::nullopt : std::optional(Stack().back()); }

std::optional<ViewNode> FindNode(const IOrderedView* view) {
  const ViewNode* node = Find(view);
  return node ? std::optional(*node) : std::nullopt;
}

int GetNextOrder() { return Stack().empty() ? 1 : Stack().front().order + 1; }

bool IsVisibilityAny() { return !Stack().empty() && globalVisible; }

}  // namespace Lumo::OrderedViewsManager
