#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/missions/flow/missions_controller.h"

class Camera;
class Director;
class SkeletonAnimation;
namespace Lumo {
enum class StreamGroup;
}

/// Plays the scenes that open and close a police mission. A director's object is active only while its scene plays.
class PoliceCutsceneController final : public Component {
 public:
  struct Setup {
    Ref<Director> weaponAttackCutSceneDirector;
    Ref<Director> stealMoneyCutSceneDirector;
    Ref<Director> carStealCutSceneDirector;
    Ref<Director> weaponedCarRaidCutScene;
    Ref<Director> stolenCarRaidCutScene;
    Ref<Director> cashReturnCutScene;
    /// The roadblock of both raids.
    Ref<Transform> raidBlocker;
    Ref<Camera> cutsceneCameraRef;
    Ref<Camera> raidCamera;
    /// Drawn as silhouettes.
    std::vector<Ref<SkeletonAnimation>> blackCrowd;
  };
  explicit PoliceCutsceneController(Setup setup) : _setup(std::move(setup)) {}

  /// Only the cut-scenes' own audio group is heard meanwhile.
  Routine PlayStartCutScene(MissionsController::PoliceMissionType policeMissionType);
  Routine PlayFinishCutScene(MissionsController::PoliceMissionType policeMissionType, float cutSceneDelay);
  /// Without a place the roadblock goes to the world's origin.
  void SetRaidBlockerPosition(Ref<Transform> raidPosition);
  void SkipCutscene();

  /// The scene that plays, or that played last.
  Ref<Director> CurrentDirector() const { return _currentDirector; }

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override { RestoreSound(); }

  Routine Play(Ref<Director> director);
  void Silence();
  void RestoreSound();

  Setup _setup;
  Ref<Director> _currentDirector;
  /// Not those that the player has switched off.
  std::vector<Lumo::StreamGroup> _silencedGroups;
};
