#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"

/// A recipe for an object. Each clone is built by running it anew, so inner references point into that clone.
/// The recipe is given a fresh root at the origin; it may deactivate it. Nothing wakes until the recipe is done.
struct Template {
  explicit operator bool() const { return static_cast<bool>(build); }

  std::string name;
  std::function<void(GameObject& root)> build;
};

/// A clone named after the template, with "(Clone)" appended. Under a parent it keeps the template's local pose.
/// An active clone wakes inside the call. An empty template throws.
GameObject& Instantiate(const Template& recipe, Ref<Transform> parent = {});
GameObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Transform> parent = {});

/// Runs `build` with all waking held back, then wakes its active components in the order in which they were added.
void BuildAsleep(const std::function<void()>& build);
