#pragma once

#include "framework/core/agents/agent_object.h"

namespace Lumo {

/// Runs routines for code that is no component: until the scene ends (`bindOnScene`) or for as long as they take.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
 public:
  /// The host of the routines that end with their scene.
  class ForThisScene final : public Component {};

  using Component::Start;
  static RoutineHandle Start(Routine routine, bool bindOnScene);
  static RoutineHandle Start(Wait instruction, Action<> callback, bool bindOnScene, bool repeating = false);
  static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }

  static void Stop(const RoutineHandle& handle) { handle.Stop(); }
  static void StopAllOnScene();

  /// Waits and calls back, once or for ever. A callback that throws is logged and ends nothing.
  static Routine InstructionCallback(Wait instruction, Action<> callback, bool repeating);
};

namespace CoroutineExtensions {

inline void Kill(const RoutineHandle& handle) { CoroutineHandler::Stop(handle); }
/// Calls `complete` once `target` has ended.
RoutineHandle OnComplete(const RoutineHandle& target, Action<> complete, bool bindOnScene);

}  // namespace CoroutineExtensions
}  // namespace Lumo
