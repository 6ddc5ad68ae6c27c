#pragma once

#include "engine/render/mesh_renderer.h"

namespace Wexo::Traffic {

/// Shows a junction's phase on a lamp. The first light that wakes lends its material to all others, in every scene.
class TrafficLight final : public Component {
 public:
  explicit TrafficLight(Ref<MeshRenderer> lamp) : Renderer(lamp) {}

  /// True is green.
  void SetLight(bool input) { Renderer->material = input ? green : red; }

  const Ref<MeshRenderer> Renderer;

 private:
  void Awake() override;

  static inline MaterialPtr red;
  static inline MaterialPtr green;
};

}  // namespace Wexo::Traffic
