/*
 * Connects the bend's switch to the events of the police scene and the fire mission. `Switches`
 * builds the table of events and actions from which `OnEnable` subscribes and `OnDisable`
 * unsubscribes, so a new event needs an entry only there.
 */
#include "game/driving/scenery/world_bend_controller.h"

#include "engine/render/world_bend.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/flow/missions_controller.h"

namespace {

/// Each event that switches the bend, with the switch that it works.
std::vector<std::pair<Event<>*, Action<>>> Switches(WorldBendController& bend) {
  // Both actions are built anew at each call, so `Remove` relies on equal actions matching by
  // object and method.
  const Action<> on{&bend, &WorldBendController::EnableWorldBend};
  const Action<> off{&bend, &WorldBendController::DisableWorldBend};
  std::vector<std::pair<Event<>*, Action<>>> switches{{&MissionsController::OnStartPlayStartPoliceCutScene, off},
                                                      {&MissionsController::OnFinishPlayStartPoliceCutScene, on}};
  // The police events are static and need no object, but these belong to the fire controller and
  // can be listed only if there is one.
  if (const Ref<FireMissionController> fire = FireMissionController::instance) {
    switches.insert(switches.end(),
                    {{&fire->OnMissionStarted, off}, {&fire->OnMissionFailed, on}, {&fire->OnMissionSuccessful, on}});
  }
  return switches;
}

}  // namespace

Ref<WorldBendController> WorldBendController::Instance() {
  // The search runs only while the reference is empty; later calls reuse what it found.
  if (!_instance) _instance = FindComponent<WorldBendController>();
  return _instance;
}

// Needed before any switching, since the switches go through `_controller` without a test.
void WorldBendController::Awake() { _controller = gameObject.Get<WorldBend>(); }

void WorldBendController::OnEnable() {
  for (const auto& [event, action] : Switches(*this)) event->Add(action);
}

void WorldBendController::OnDisable() {
  for (const auto& [event, action] : Switches(*this)) event->Remove(action);
}

void WorldBendController::SetEnableOrDisable(bool enable) { _controller->SetEnabled(enable); }

void WorldBendController::SetPivotPoint(Ref<Transform> pivotPointTransform) {
  _controller->pivot = pivotPointTransform;
}
