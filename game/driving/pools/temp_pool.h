#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Keeps its figure, hidden, across scene loads.
class TempSkeleton final : public Component {
 private:
  void Awake() override;
};

/// Holds such figures and brings them out again.
class TempPool final : public Component {
 public:
  explicit TempPool(std::vector<Ref<TempSkeleton>> skeletons) : _skeletons(std::move(skeletons)) {}

  static Ref<TempPool> Instance() { return _instance; }
  void ActivateObjectsInPool(Vec3 positionToSet);

 private:
  void Start() override;

  static inline Ref<TempPool> _instance;

  std::vector<Ref<TempSkeleton>> _skeletons;
};
