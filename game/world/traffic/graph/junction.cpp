/*
 * Switches a junction's wait zones and lights from phase to phase. A timed junction does so from
 * `Update`, in two steps: `EndPhase` closes the open zones, and `ChangePhase` opens the next ones.
 * Otherwise a `JunctionTrigger` asks for the change through `TryChangePhase`.
 */
#include "game/world/traffic/graph/junction.h"

#include "game/world/traffic/graph/traffic_light.h"
#include "game/world/traffic/graph/wait_zone.h"

namespace Wexo::Traffic {

void JunctionTrigger::TriggerJunction() { junction->TryChangePhase(); }

void Junction::Phase::Enable() const {
  for (const Ref<WaitZone> zone : positiveZones) zone->canPass = true;
  for (const Ref<TrafficLight> light : positiveLights) light->SetLight(true);
  // The negative lists come last, so a zone that stands in both ends up closed.
  for (const Ref<WaitZone> zone : negativeZones) zone->canPass = false;
  for (const Ref<TrafficLight> light : negativeLights) light->SetLight(false);
}

void Junction::Phase::End() const {
  for (const Ref<WaitZone> zone : positiveZones) zone->canPass = false;
}

void Junction::Start() {
  // The base start links the connections to this section and must not be left out.
  Road::Start();
  if (!_signals.phases.empty()) _signals.phases.front().Enable();
  for (const Ref<JunctionTrigger> trigger : _signals.triggers) trigger->junction = this;
}

void Junction::Update() {
  if (_signals.type != PhaseType::Timed || _signals.phases.empty()) return;
  m_PhaseTimer += Time::Delta();
  // With an interval of 5 the zones close just after 2.5 seconds and the next phase opens just
  // after 5.
  if (!m_PhaseEnded && m_PhaseTimer > _signals.phaseInterval / 2.f) EndPhase();
  if (m_PhaseTimer > _signals.phaseInterval) ChangePhase();
}

void Junction::EndPhase() {
  m_PhaseEnded = true;
  _signals.phases[m_CurrentPhase].End();
}

void Junction::ChangePhase() {
  if (_signals.phases.empty()) return;
  m_PhaseTimer = 0.f;
  m_PhaseEnded = false;
  // Of three phases, index 2 is followed by 0; a single phase follows itself.
  m_CurrentPhase = (m_CurrentPhase + 1) % _signals.phases.size();
  _signals.phases[m_CurrentPhase].Enable();
}

void Junction::TryChangePhase() {
  if (!HasActiveTrains()) ChangePhase();
}

}  // namespace Wexo::Traffic
