#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class SpriteRenderer;

/// A radar circle round the police car. While the criminals are inside it a ring over their car fills, and when that
/// is full they are caught. Its object is inactive while it is not in use.
class CriminalsCaptureZone final : public Component {
 public:
  struct Setup {
    /// Seconds from an empty ring to a full one. It must be above 0.
    float captureTime = 0.f;
    Color criminalInRangeColor;
    Color criminalOutsideRangeColor;
    Ref<Transform> criminalsCarTransform;
    Ref<Transform> playersCarTransform;
    Ref<SpriteRenderer> radarSpriteRederer;
    Ref<Image> captureIndicatorFillImage;
    Ref<Transform> captureIndicatorTransform;
  };
  explicit CriminalsCaptureZone(Setup setup) : _setup(setup) {}

  static constexpr float RadiusFor(float maxAllowedDistance) { return maxAllowedDistance / 3.5f; }

  /// It starts from an empty ring.
  void Activate();
  void Disable();

  /// From 0 to 1.
  float captureState = 0.f;

 private:
  void Start() override;
  void LateUpdate() override;

  Setup _setup;
  /// Of the ring, a second.
  float _captureSpeed = 0.f;
  float _maxCaptureDistance = 0.f;
  float _sqrMaxCaptureDistance = 0.f;
  bool _active = false;
};

/// The zone's forerunner: a mark on the road that fills only while both cars are in one lane.
class CriminalsCaptureZoneOld final : public Component {
 public:
  struct Setup {
    float captureTime = 0.f;
    Ref<Transform> criminalsCarTransform;
    Ref<Transform> playersCarTransform;
    Color greenColor{0.66f, 1.f, 0.54f};
    Color redColor{1.f, 0.51f, 0.51f};
    Ref<Image> imageRef;
  };
  explicit CriminalsCaptureZoneOld(Setup setup) : _setup(setup) {}

  void Activate() { _active = true; }
  void Disable();

  float captureState = 0.f;

 private:
  void Start() override;
  void LateUpdate() override;

  Setup _setup;
  /// Of the ring, a second.
  float _captureSpeed = 0.f;
  float _maxCaptureDistance = 0.f;
  float _sqrMaxCaptureDistance = 0.f;
  bool _active = false;
};
