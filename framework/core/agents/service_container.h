#pragma once

#include <utility>

#include "engine/scene/game_object.h"

class RectTransform;
struct Template;

/// The object that carries the framework's services through every scene, and the overlay canvas below it.
/// Both are made on first need, and again should something destroy them.
namespace Lumo::ServiceContainer {

GameObject& CheckContainer();
GameObject& CheckCanvas();
RectTransform& Canvas();

template <class T, class... Args>
T& AddComponent(Args&&... args) {
  return CheckContainer().Add<T>(std::forward<Args>(args)...);
}

template <class T, class... Args>
T& AddComponentUI(Args&&... args) {
  return CheckCanvas().Add<T>(std::forward<Args>(args)...);
}

GameObject& Instantiate(const Template& recipe);
/// With `atBeginning` the clone is drawn beneath all that is already on the canvas.
GameObject& InstantiateUI(const Template& recipe, bool atBeginning);

}  // namespace Lumo::ServiceContainer
