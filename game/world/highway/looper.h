#pragma once

#include "engine/scene/component.h"

class MeshRenderer;

/// One of the three segments of the highway, moved as a whole along z. Its trigger volume is on its own object.
class Looper final : public Component {
 public:
  struct Setup {
    /// The pieces whose bounds give the segment's rear and front end.
    Ref<MeshRenderer> firstRoadPart;
    Ref<MeshRenderer> lastRoadPart;
  };
  explicit Looper(Setup setup) : _setup(setup) {}

  /// Measures the two distances.
  void InitLooper();
  float DistanceZToFirstRoadPart() const { return _distanceZToFirstRoadPart; }
  float DistanceZToLastRoadPart() const { return _distanceZToLastRoadPart; }

  float MinZBound() const;
  float MaxZBound() const;
  bool Spans(float z) const { return z >= MinZBound() && z <= MaxZBound(); }

  /// Whether it reports the player's leaving.
  bool active = true;
  Event<> OnLooperExit;

 private:
  void OnTriggerExit(Collider& other) override;

  Setup _setup;
  float _distanceZToFirstRoadPart = 0.f;
  float _distanceZToLastRoadPart = 0.f;
};
