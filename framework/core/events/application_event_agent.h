#pragma once

#include "framework/core/agents/agent_object.h"
#include "framework/core/events/safe_event.h"

namespace Lumo {

/// The application's pause, focus and quit as events. It saves the preferences on quitting.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
 public:
  /// Adding a handler makes sure that the agent exists.
  template <class... Args>
  class AgentEvent : SafeEvent<Args...> {
   public:
    void Add(Action<Args...> handler) {
      CheckAgent();
      SafeEvent<Args...>::Add(std::move(handler));
    }
    using SafeEvent<Args...>::Remove;

   private:
    friend ApplicationEventAgent;
  };

  static AgentEvent<bool> OnPause;
  static AgentEvent<bool> OnFocus;
  static AgentEvent<> OnQuit;

 private:
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

}  // namespace Lumo
