/*
 * While enabled, this polls the network state every second and switches the plug object to match.
 * A press while offline selects this object in the event system.
 */
#include "framework/core/interface/widgets/no_internet_plug.h"

#include "framework/core/deferred/delayed_call_handler.h"
#include "framework/core/settings/lumo_settings.h"
#include "platform/device.h"

namespace Lumo {
namespace {

constexpr float kRefreshSeconds = 1.f;

bool IsOffline() { return Platform::Device().reachability() == Platform::Reachability::NotReachable; }

}  // namespace

void NoInternetPlug::Refresh() {
  if (_setup.plug) _setup.plug->SetActive(IsOffline());
}

void NoInternetPlug::OnPointerDown(const PointerEvent&) {
  const Ref<EventSystem> events = EventSystem::Current();
  // A held `_action` means that polling is on, so presses are ignored when OnEnable returned
  // early.
  if (_action && IsOffline() && events) events->SetSelected(gameObject);
}

void NoInternetPlug::OnEnable() {
  if (_setup.forAssetBundlesOnly && !LumoSettings::Settings().asset_bundle_storage_enabled) return;
  _action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, kRefreshSeconds, false);
  // Sets the plug at once, whatever the timing of the first repeat.
  Refresh();
}

void NoInternetPlug::OnDisable() { DelayedCallHandler::StopDelayedCall(std::exchange(_action, {})); }

}  // namespace Lumo
