#pragma once

#include "framework/core/agents/agent_object.h"
#include "platform/events.h"

namespace Lumo {

/// Reports presses of the watched keys, at first only the back key (Escape). Silent during a scene transition.
class KeyListener final : public AgentObject<KeyListener> {
 public:
  using Handler = Action<Platform::Key>;

  /// Every handler hears every watched key.
  struct OnKeyPressedEvent {
    static void Add(Handler handler);
    static void Remove(const Handler& handler);
  };
  static constexpr OnKeyPressedEvent OnKeyPressed{};

  static void AddKey(Platform::Key key, Handler on_pressed = {});
  static void RemoveKey(Platform::Key key);

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace Lumo
