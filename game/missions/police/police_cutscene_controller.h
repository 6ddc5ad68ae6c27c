#pragma once

#include "engine/scene/component.h"
#include "game/missions/flow/missions_controller.h"

/// Plays the scenes that open and close a police mission.
class PoliceCutsceneController final : public Component {
 public:
  Routine PlayStartCutScene(MissionsController::PoliceMissionType /*policeMissionType*/) { return {}; }
  Routine PlayFinishCutScene(MissionsController::PoliceMissionType /*policeMissionType*/, float /*cutSceneDelay*/) {
    return {};
  }
  void SkipCutscene() {}
};
