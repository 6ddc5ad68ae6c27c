/*
 * Passes the application's pause, focus and quit callbacks on to static events that other code can
 * subscribe to.
 */
#include "framework/core/events/application_event_agent.h"

#include "platform/preferences.h"

namespace Lumo {

ApplicationEventAgent::AgentEvent<bool> ApplicationEventAgent::OnPause;
ApplicationEventAgent::AgentEvent<bool> ApplicationEventAgent::OnFocus;
ApplicationEventAgent::AgentEvent<> ApplicationEventAgent::OnQuit;

void ApplicationEventAgent::OnApplicationPause(bool paused) { OnPause.Invoke(paused); }

void ApplicationEventAgent::OnApplicationFocus(bool focused) { OnFocus.Invoke(focused); }

void ApplicationEventAgent::OnApplicationQuit() {
  OnQuit.Invoke();
  // Comes after the quit handlers, so that preferences they write are saved too.
  Platform::Preferences::Save();
}

}  // namespace Lumo
