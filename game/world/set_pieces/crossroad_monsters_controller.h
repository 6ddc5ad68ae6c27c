#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/world/highway/line.h"

class CameraController;
class CrossroadMonster;

/// A monster waits beside the highway and, in slow motion, leaps onto two of its lanes as the player comes near.
class CrossroadMonstersController final : public Component {
 public:
  enum class Monster { Cookie, Godzilla, Robot };

  struct Setup {
    Ref<Transform> playerCarTransform;
    /// The burst of a hit; its children are its parts.
    Ref<GameObject> destroyParticle;
    Ref<CameraController> cameraController;
    /// Somewhere below this object, in the order of `Monster`.
    std::vector<Ref<CrossroadMonster>> monstersList;
    Ref<GameObject> leftCollider;
    Ref<GameObject> centralCollider;
    Ref<GameObject> rightCollider;
  };
  explicit CrossroadMonstersController(Setup setup) : _setup(std::move(setup)) {}

  static inline Ref<CrossroadMonstersController> instance;

  /// An id that names no monster leaves the choice to chance.
  void Init(Vec3 position, int monsterId);
  void OnMonsterHitted();
  /// Ends the set piece.
  void DisableMonster();
  void ActivateColliders(bool left, bool central, bool right);
  void DeactivateColliders() { ActivateColliders(false, false, false); }
  void InitMonsterColliders(Line passableLine);

  Ref<CrossroadMonster> currentMonster;
  /// It waits for the car to pass, and before that to come near.
  bool trackPlayer = false;
  bool waitForAnimation = false;

 private:
  void Awake() override { instance = this; }
  void OnDisable() override { EndSlowMotion(); }
  void Update() override;

  Routine SlowMotion();
  void EndSlowMotion();
  void OnMonsterPassed();

  Setup _setup;
  bool _isInSlowMotion = false;
};
