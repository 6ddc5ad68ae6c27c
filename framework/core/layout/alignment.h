#pragma once

#include "engine/scene/component.h"

class Camera;

namespace Lumo {

/// Pins its object, once, to an edge or the centre of an orthographic view.
class Alignment final : public Component {
 public:
  // With `centerRelative` the offset is a fraction of half the view; otherwise it is in world units.
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };

  struct Setup {
    /// When false it is applied at the start instead.
    bool awakeApply = true;
    /// Makes both alignments act as `centerRelative`.
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0.f;
    float yOffset = 0.f;
  };
  explicit Alignment(Setup setup) : _setup(setup) {}

  static Vec3 CalculatePosition(Vec3 current, const Camera& camera, hAlignment horizontal, vAlignment vertical,
                                float xOffset, float yOffset);
  /// The offsets that put an object at `position`.
  static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& camera, hAlignment horizontal,
                                         vAlignment vertical);

  void SetAlignment();
  /// Restates the object's present place as `centerRelative` offsets.
  void GetRelativePosition();

 private:
  void Awake() override;
  void Start() override;

  Setup _setup;
};

/// The same against the screen's safe area.
class SafeAreaAlignment final : public Component {
 public:
  // Numbered like those of `Alignment`.
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

  struct Setup {
    bool awakeApply = true;
    /// When false it uses the whole view.
    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0.f;
    float yOffset = 0.f;
  };
  explicit SafeAreaAlignment(Setup setup) : _setup(setup) {}

  static Vec3 CalculatePosition(Vec3 current, const Camera& camera, hAlignment horizontal, vAlignment vertical,
                                float xOffset, float yOffset, bool relativeSafeArea);
  /// Against the whole view.
  static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& camera, hAlignment horizontal,
                                         vAlignment vertical);

  void SetAlignment();

 private:
  void Awake() override;
  void Start() override;

  Setup _setup;
};

}  // namespace Lumo
