/*
 * Keeps the list of enabled canvases and fits overlay roots to the screen. A canvas enters the
 * list when enabled and refits then, on a change of parent or reference resolution, and when
 * `FitAllToScreen` sees a new screen size. World-space canvases get a renderer component that
 * paints them as quads instead. Scale and mode are read from the root, so nested canvases follow
 * it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/quad_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/painter.h"

namespace {

std::vector<Canvas*> enabledCanvases;
Vec2 fittedScreenSize;

/// Shows a world-space canvas to the cameras, over whatever stands in front of it.
class CanvasRenderer final : public QuadRenderer {
 public:
  explicit CanvasRenderer(Ref<Canvas> canvas) : _canvas(canvas) { style.depthTest = false; }

  /// Generous, since graphics may stick out of the canvas.
  Bounds LocalBounds() const override {
    // Adds one canvas size on each side: a rectangle from (-100, -50) to (100, 50) gives bounds
    // from (-300, -150) to (300, 150).
    const Rect rect = _canvas ? _canvas->rectTransform.LocalRect() : Rect{};
    return {Vec3(rect.position - rect.size, 0.f), Vec3(rect.Max() + rect.size, 0.f)};
  }

  void FillQuads(QuadList& quads) const override {
    if (_canvas && _canvas->Enabled()) PaintCanvas(*_canvas, quads);
  }

 private:
  Ref<Canvas> _canvas;
};

}  // namespace

Canvas::Canvas(RenderMode mode, int order)
    : rectTransform(RectTransform::Of(gameObject)), _mode(mode), _sortingOrder(order) {
  if (mode == RenderMode::WorldSpace) gameObject.Add<CanvasRenderer>(this).sortingOrder = order;
  FitToScreen();
}

const Canvas& Canvas::Root() const {
  // The search starts at the parent, so that a canvas does not find itself and recurse without
  // end.
  const auto outer = transform.Parent() ? transform.Parent()->gameObject.GetInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

Canvas& Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  if (const auto renderer = gameObject.Get<CanvasRenderer>()) renderer->sortingOrder = order;
  return *this;
}

Canvas& Canvas::SetReferenceResolution(Vec2 resolution) {
  _referenceResolution = resolution;
  FitToScreen();
  return *this;
}

float Canvas::ScaleFactor() const {
  const std::optional<Vec2>& reference = Root()._referenceResolution;
  if (!reference) return 1.f;
  // The floor of 1 keeps the scale above zero for an empty screen, since `FitToScreen` divides by
  // it. A 1920x1080 screen with a 960x720 reference gives ratios of 2 and 1.5; taking 1.5 makes
  // the canvas 1280x720, which covers the reference both ways.
  const Vec2 ratio = glm::max(Screen::Size(), 1.f) / *reference;
  return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::Sorted() {
  std::vector<Canvas*> sorted = enabledCanvases;
  std::erase_if(sorted, [](const Canvas* canvas) { return !canvas->IsRoot(); });
  // The stable sort keeps the order of enabling among equal sorting orders.
  std::ranges::stable_sort(sorted, {}, &Canvas::_sortingOrder);
  return sorted;
}

bool Canvas::ContinuesInto(const GameObject& child) {
  if (!child.ActiveSelf()) return false;
  const auto nested = child.Get<Canvas>();
  return !nested || nested->Enabled();
}

void Canvas::FitAllToScreen() {
  if (fittedScreenSize == Screen::Size()) return;
  fittedScreenSize = Screen::Size();
  for (Canvas* canvas : enabledCanvases) canvas->FitToScreen();
}

void Canvas::OnEnable() {
  enabledCanvases.push_back(this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(enabledCanvases, this); }

void Canvas::FitToScreen() {
  if (_mode != RenderMode::ScreenSpaceOverlay || !IsRoot()) return;
  const float scale = ScaleFactor();
  const Vec3 parentScale = transform.Parent() ? transform.Parent()->WorldScale() : kOne;
  rectTransform.SetPivot(Vec2(0.5f)).SetSize(Screen::Size() / scale);
  // Dividing by the parent's scale cancels it: a scale of 1.5 under a parent scaled by 2 is set as
  // 0.75.
  transform.SetPosition(Vec3(Screen::Size() * 0.5f, 0.f)).SetRotation(kNoRotation).SetLocalScale(scale / parentScale);
}
