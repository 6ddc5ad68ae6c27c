#pragma once

#include "framework/core/agents/agent_object.h"

namespace Lumo {

/// Reports turns between landscape and portrait.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
 public:
  struct OnOrientationChangedEvent {
    /// Ignored in an application that cannot turn between the two.
    static void Add(Action<> handler);
    static void Remove(const Action<>& handler);
  };
  static constexpr OnOrientationChangedEvent OnOrientationChanged{};

  /// The orientation last reported.
  static bool IsLandscape();
  /// The orientation now.
  static bool CheckLandscapeOrientation();

 private:
  void Awake() override;
  void Update() override;

  bool _landscape = false;
};

}  // namespace Lumo
