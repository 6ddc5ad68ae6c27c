/*
 * Keeps the list of enabled renderers and tells their objects when they enter or leave the
 * cameras' view. UpdateVisibility compares what the views see now with _wasVisible, and SetVisible
 * stores the change and sends the notice. World bounds are cached between calls.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/view.h"

namespace {

std::vector<Renderer*> enabledRenderers;

std::vector<View> CurrentViews() {
  std::vector<View> views;
  for (const Camera* camera : Camera::All()) views.emplace_back(*camera);
  return views;
}

bool AnySees(const std::vector<View>& views, const Renderer& renderer) {
  return std::ranges::any_of(views, [&renderer](const View& view) { return view.Sees(renderer); });
}

}  // namespace

Bounds Renderer::WorldBounds() const {
  const Bounds local = LocalBounds();
  // The revision is empty at first, so the first call computes. Later ones do so only when the
  // transform or the local bounds have changed.
  if (_boundsRevision != transform.Revision() || local.min != _boundsSource.min || local.max != _boundsSource.max) {
    _boundsRevision = transform.Revision();
    _boundsSource = local;
    _worldBounds = local.Transformed(transform.LocalToWorld());
  }
  return _worldBounds;
}

bool Renderer::IsVisible() const { return IsActiveAndEnabled() && AnySees(CurrentViews(), *this); }

const std::vector<Renderer*>& Renderer::All() { return enabledRenderers; }

void Renderer::UpdateVisibility() {
  const std::vector<View> views = CurrentViews();
  // A notice may enable or disable renderers, so none goes out until all have been looked at.
  std::vector<std::pair<Renderer*, bool>> changes;
  for (Renderer* renderer : enabledRenderers) {
    if (!renderer->HasAudience()) continue;
    const bool visible = AnySees(views, *renderer);
    if (visible != renderer->_wasVisible) changes.emplace_back(renderer, visible);
  }
  for (const auto& [renderer, visible] : changes) {
    // An earlier notice may have disabled this one, and OnDisable has then already dealt with its
    // visibility.
    if (renderer->IsActiveAndEnabled()) renderer->SetVisible(visible);
  }
}

void Renderer::OnEnable() {
  _slot = enabledRenderers.size();
  enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
  // The last renderer fills the gap, which avoids shifting the rest but changes the order. Its
  // _slot must follow, or its own removal would take out another.
  enabledRenderers[_slot] = enabledRenderers.back();
  enabledRenderers[_slot]->_slot = _slot;
  enabledRenderers.pop_back();
  if (!gameObject.IsDoomed()) SetVisible(false);
}

// Most renderers are scenery, alone on their objects, and need not be watched.
bool Renderer::HasAudience() const { return gameObject.Components().size() > 1; }

void Renderer::SetVisible(bool visible) {
  // Only a real change is announced, so repeated calls are harmless.
  if (std::exchange(_wasVisible, visible) == visible) return;
  gameObject.Notify(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}
