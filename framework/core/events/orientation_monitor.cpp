/*
 * Compares the device's orientation with the remembered one on every update and raises the event
 * when landscape and portrait swap.
 */
#include "framework/core/events/orientation_monitor.h"

#include "framework/core/events/safe_event.h"
#include "platform/device.h"

namespace Lumo {
namespace {

SafeEvent<> changed;

bool CanTurn() {
  const Platform::AutoRotation& allowed = Platform::Device().autoRotation;
  // One side of each kind is needed: with just landscapeLeft and landscapeRight allowed, the
  // answer is false.
  return (allowed.landscapeLeft || allowed.landscapeRight) && (allowed.portrait || allowed.portraitUpsideDown);
}

}  // namespace

void OrientationMonitor::OnOrientationChangedEvent::Add(Action<> handler) {
  if (!CanTurn()) return;
  CheckAgent().SetEnabled(true);
  changed.Add(std::move(handler));
}

void OrientationMonitor::OnOrientationChangedEvent::Remove(const Action<>& handler) {
  changed.Remove(handler);
  if (!changed && agent) agent->SetEnabled(false);
}

bool OrientationMonitor::IsLandscape() { return CheckAgent()._landscape; }

bool OrientationMonitor::CheckLandscapeOrientation() {
  const Platform::Orientation orientation = Platform::Device().orientation;
  return orientation == Platform::Orientation::LandscapeLeft || orientation == Platform::Orientation::LandscapeRight;
}

void OrientationMonitor::Awake() {
  AgentObject::Awake();
  _landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::Update() {
  // Without handlers the remembered side stays put, so a turn made meanwhile is reported once a
  // handler is there again.
  if (!changed || CheckLandscapeOrientation() == _landscape) return;
  // Flipped before the event, so that a handler calling IsLandscape gets the new side.
  _landscape = !_landscape;
  changed.Invoke();
}

}  // namespace Lumo
