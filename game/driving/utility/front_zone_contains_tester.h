#pragma once

#include "engine/scene/component.h"

/// Tests points against a box ahead of an object. Its near and right edges belong to the box, the others do not.
class FrontZoneContainsTester final : public Component {
 public:
  bool TestIsInside(float side, float forward, const Transform& main, Vec3 target);
  /// Ahead of this component's own object.
  bool TestIsInside(float sideSize, float farSize, Vec3 target);
  /// Makes the markers of the two far corners, unless they are there.
  void TryCreateBorders();

  /// Those of the last test.
  float sideDist = 10.f;
  float forwardDist = 20.f;
  Ref<const Transform> lastCustomTarget;
  // Which box a scene tool would outline: the one ahead of this object, or the one of the last explicit origin.
  bool drawGizmoFromCurrent = false;
  bool drawGizmoFromCustomTarget = false;

 private:
  bool Contains(const Transform& main, Vec3 target);

  Ref<Transform> _farRight;
  Ref<Transform> _farLeft;
};
