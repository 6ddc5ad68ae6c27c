#pragma once

#include "game/world/traffic/graph/nav_section.h"

namespace Wexo::Traffic {

class Junction;
class TrafficLight;
class WaitZone;

/// Where a train works a junction. Its collider is tagged "TrainJunction".
class JunctionTrigger final : public Component {
 public:
  enum class TriggerType { Enter, Exit };
  explicit JunctionTrigger(TriggerType kind) : type(kind) {}

  void TriggerJunction();

  const TriggerType type;
  /// Filled in by the junction when it starts.
  Ref<Junction> junction;
};

/// A road that opens and closes wait zones in turn.
class Junction final : public Road {
 public:
  enum class PhaseType { Timed, OnDemand };

  struct Phase {
    void Enable() const;
    /// Closes what it has opened. The lights keep their colours.
    void End() const;

    std::vector<Ref<WaitZone>> positiveZones;
    std::vector<Ref<WaitZone>> negativeZones;
    std::vector<Ref<TrafficLight>> positiveLights;
    std::vector<Ref<TrafficLight>> negativeLights;
  };

  struct Signals {
    PhaseType type = PhaseType::Timed;
    std::vector<Phase> phases;
    std::vector<Ref<JunctionTrigger>> triggers;
    /// In seconds. A timed phase is open for the first half of it, and the junction clears in the second.
    float phaseInterval = 5.f;
  };
  Junction(Setup setup, Signals signals, std::vector<Ref<Transform>> pedestrianPoints = {})
      : Road(std::move(setup), std::move(pedestrianPoints)), _signals(std::move(signals)) {}

  void ChangePhase();
  /// Unless trains are active on it.
  void TryChangePhase();

 private:
  void Start() override;
  void Update() override;

  void EndPhase();

  Signals _signals;
  float m_PhaseTimer = 0.f;
  bool m_PhaseEnded = false;
  std::size_t m_CurrentPhase = 0;
};

}  // namespace Wexo::Traffic
