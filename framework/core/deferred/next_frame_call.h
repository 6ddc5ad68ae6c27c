#pragma once

#include "framework/core/agents/agent_object.h"

namespace Lumo {

/// Actions that run once, in order, at the service's next update, whatever the time scale. It is also how other threads
/// hand work to the main one: they may call `Add`, `AddOneTimeCall` and `Contains`, with actions that have no owner.
class NextFrameCall final : public AgentObject<NextFrameCall> {
 public:
  static void Add(Action<> action);
  /// Does nothing when an equal action is already waiting.
  static void AddOneTimeCall(Action<> action);
  static bool Contains(const Action<>& action);
  /// One save of the preferences, however often it is asked for in a frame.
  static void SavePrefs();
  /// True when the action is refused.
  static bool ValidateCall(const Action<>& action);

 private:
  void Update() override;
};

}  // namespace Lumo
