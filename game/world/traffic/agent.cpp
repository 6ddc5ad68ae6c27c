/*
 * Gives traffic members their common behaviour: they stop at closed wait zones, and pedestrians
 * stroll from point to point. `OnTriggerEnter` notes the zone and sets `isWaiting`, and `Update`
 * halts the follower until the zone opens. Visibility arrives through events that are attached
 * only while the object is enabled.
 */
#include "game/world/traffic/agent.h"

#include "engine/physics/collider.h"
#include "game/driving/scenery/visible_handler.h"
#include "game/driving/utility/tags.h"
#include "game/world/traffic/graph/traffic_system.h"
#include "game/world/traffic/lane_follower.h"

namespace Wexo {

using Traffic::TrafficType;

namespace {

constexpr float kArrivedWithin = 1.f;

}  // namespace

LaneFollower& Agent::Follower() {
  if (!_navMeshAgent) _navMeshAgent = gameObject.Get<LaneFollower>();
  return *_navMeshAgent;
}

void Agent::OnEnable() {
  _agent.curVisibleHandler->OnBecameInVisibleEvent.Add({this, &Agent::VisibleHandler_OnBecameInVisibleEvent});
  _agent.curVisibleHandler->OnBecameVisibleEvent.Add({this, &Agent::VisibleHandler_OnBecameVisibleEvent});
}

void Agent::OnDisable() {
  _agent.curVisibleHandler->OnBecameInVisibleEvent.Remove({this, &Agent::VisibleHandler_OnBecameInVisibleEvent});
  _agent.curVisibleHandler->OnBecameVisibleEvent.Remove({this, &Agent::VisibleHandler_OnBecameVisibleEvent});
  // The next use begins somewhere else.
  _isVisible = isWaiting = false;
  _currentWaitZone = nullptr;
}

void Agent::Update() {
  if (!Follower().Enabled()) return;
  // The halt comes before the zone is looked at, so an agent held by `isWaiting` moves on in the
  // frame after the opening.
  if (CheckStop()) Follower().Halt();
  if (isWaiting && _currentWaitZone) isWaiting = !_currentWaitZone->canPass;
  if (_agent.type == TrafficType::Pedestrian) WalkOnAfterArriving();
}

void Agent::WalkOnAfterArriving() {
  if (!_destination || Distance(transform.Position(), _destination->Position()) >= kArrivedWithin) return;
  _destination = Traffic::TrafficSystem::Instance()->GetPedestrianDestination();
  // When no new point is found the destination stays empty, and the pedestrian looks for no other.
  if (_destination) Follower().SetDestination(_destination->Position());
}

void Agent::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(Tags::kWaitZone)) return;
  const Ref<Traffic::WaitZone> zone = other.gameObject.Get<Traffic::WaitZone>();
  if (zone->type != _agent.type) return;
  // A pedestrian who reaches the far side of a crossing must not be held there, still on the road.
  // The first zone stays the current one, so turning back into it can stop him again.
  const bool endsCrossing =
      _agent.type == TrafficType::Pedestrian && _currentWaitZone && _currentWaitZone->opposite == zone;
  if (endsCrossing) return;
  _currentWaitZone = zone;
  if (!zone->canPass) isWaiting = true;
}

void Agent::Deactivate() {
  // Listeners are told while the object is still active.
  OnDeactivated(*this);
  gameObject.SetActive(false);
}

}  // namespace Wexo
