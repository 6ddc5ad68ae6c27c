#pragma once

#include "engine/scene/component.h"
#include "game/shell/progress/mission.h"

/// The mission that was last confirmed in this run, or `Tutorial` once a game scene has been entered while the lesson
/// was not done, carried from scene to scene; `None` before either.
MissionType BufferedMissionType();
void BufferMissionType(MissionType type);

namespace Drivo {

/// Announces the buffered mission once everything in its scene has started.
class SceneLoader final : public Component {
 public:
  Event<MissionType> Loaded;

 private:
  void Start() override;
};

}  // namespace Drivo
