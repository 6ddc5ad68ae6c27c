/*
 * Passes the mission type between scenes through one buffer variable.
 */
#include "game/shell/scenes/mission_announcer.h"

#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/scenes/buffer_manager.h"
#include "game/shell/progress/constants.h"

MissionType BufferedMissionType() { return Lumo::BufferManager::GetVar<MissionType>(Constants::MissionType); }

void BufferMissionType(MissionType type) { Lumo::BufferManager::SetVar(Constants::MissionType, type); }

void Drivo::SceneLoader::Start() {
  Log::Info("{}", Lumo::Utils::NameOf(BufferedMissionType()));
  // The type is read again when the deferred call runs, so a value buffered in between is the one
  // announced.
  Lumo::NextFrameCall::Add({this, [this] { Loaded(BufferedMissionType()); }});
}
