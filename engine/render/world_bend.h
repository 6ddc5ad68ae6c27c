#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

/// The shape of the bend: beyond a flat disc round the pivot, the world falls away on all sides.
struct Bend {
  /// How far a point is drawn below its true place.
  float Drop(Vec3 point) const;
  /// A box around everything in `bounds` once it is bent.
  Bounds Apply(Bounds bounds) const;
  /// Whether all that is in `bounds` has sunk behind the horizon. In doubt it answers false.
  bool Hides(const Bounds& bounds, Vec3 eye) const;

  Vec3 pivot;
  float curvature = 0.f;
  float flatRadius = 0.f;
  std::optional<float> groundHeight;
};

/// While enabled it curves the picture of the world like a little planet. Nothing moves in the game itself.
class WorldBend final : public Component {
 public:
  /// That of the one enabled last; flat when there is none.
  static Bend Current();

  /// Empty means this object.
  Ref<Transform> pivot;
  /// The drop is this times the square of the distance beyond `flatRadius`.
  float curvature = 0.002f;
  float flatRadius = 12.f;
  /// The ground is taken to be solid below this height, so that what lies behind its horizon need not be drawn.
  std::optional<float> groundHeight = -0.6f;
  /// Enabled again, the bend grows to its full curve over so many seconds of unscaled time, so that a picture that goes
  /// on meanwhile does not jump. It goes at once: it is switched off where the picture cuts to another view.
  float returnSeconds = 0.f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  float Strength() const;

  /// Unscaled; none until it has been switched off once.
  std::optional<double> _enabledAgainAt;
  bool _wasDisabled = false;
};
