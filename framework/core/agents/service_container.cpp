/*
 * Creates the service container and its canvas on demand and places clones under them. The
 * Instantiate functions fetch their parent through the checks, so callers need no set-up first.
 */
#include "framework/core/agents/service_container.h"

#include "engine/scene/template.h"
#include "framework/core/interface/canvas_constructor.h"

namespace Lumo::ServiceContainer {
namespace {

/// One below the highest there is.
constexpr int kCanvasSortingOrder = 32766;

Ref<GameObject> container;
Ref<RectTransform> canvasContainer;

}  // namespace

GameObject& CheckContainer() {
  if (!container) {
    container = GameObject::Create("ServiceContainer");
    KeepAcrossScenes(*container);
  }
  return *container;
}

GameObject& CheckCanvas() { return Canvas().gameObject; }

RectTransform& Canvas() {
  GameObject& parent = CheckContainer();
  if (!canvasContainer) {
    canvasContainer =
        CanvasConstructor::CreateCanvas("ServiceCanvas", RenderMode::ScreenSpaceOverlay, kCanvasSortingOrder);
    // Only the container is kept across scenes by name; the canvas survives as its child.
    canvasContainer->transform.SetParent(parent.transform, Transform::Keep::LocalPose);
  }
  return *canvasContainer;
}

GameObject& Instantiate(const Template& recipe) { return ::Instantiate(recipe, CheckContainer().transform); }

GameObject& InstantiateUI(const Template& recipe, bool atBeginning) {
  GameObject& clone = ::Instantiate(recipe, CheckCanvas().transform);
  // Instantiating puts the clone under the canvas first, and only then can it be moved ahead of
  // its siblings.
  if (atBeginning) clone.transform.SetAsFirstSibling();
  return clone;
}

}  // namespace Lumo::ServiceContainer
