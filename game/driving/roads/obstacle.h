#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Pool;

/// A pooled holder that stands one of several models on one side of the road. The model carries the collider.
class Obstacle final : public Component {
 public:
  struct Setup {
    std::vector<std::string> obstaclesPoolsNames;
    Ref<Transform> leftPositionTransform;
    Ref<Transform> rightPositionTransform;
    /// The break-up effect; its children are the pieces.
    Ref<GameObject> destroyParticle;
  };
  explicit Obstacle(Setup setup) : _setup(std::move(setup)) {}

  /// Puts a model on a holder that was just taken.
  void Initialize();
  void SpawnObcstacle(Vec3 position, Vec3 eulerRotation);
  /// Breaks the model up; the holder goes back to its pool a little later.
  void DestroyObstacle();

 private:
  void Start() override { Init(); }
  void OnDisable() override { HideModel(); }

  void Init();
  void HideModel();

  Setup _setup;
  std::vector<Ref<Pool>> _obstaclesPools;
  Ref<GameObject> _obstacleRef;
  bool _inited = false;
};
