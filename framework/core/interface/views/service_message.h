#pragma once

#include <string>
#include <string_view>

#include "engine/ui/rect_transform.h"
#include "framework/core/agents/agent_object.h"

class Text;

namespace Lumo {

/// The one toast. Its times are scaled, so it stays up while the game is paused. Without a template it is inert.
class ServiceMessage final : public AgentObject<ServiceMessage> {
 public:
  static constexpr std::string_view template_path = "ServiceMessage";

  struct Setup {
    Ref<Text> message;
  };
  explicit ServiceMessage(Setup setup) : _setup(setup) {}
  /// An inert one.
  ServiceMessage() : _isEmptyTemplate(true) {}

  /// With a duration of 0 it stays until it is hidden.
  static ServiceMessage& Show(std::string message, float duration);
  static void Hide(float delay);

  /// Its place on the screen.
  ServiceMessage& SetPosition(Anchor anchor);
  ServiceMessage& SetAlligment(Anchor anchor);
  ServiceMessage& SetMessage(std::string message);

 private:
  void Deactivate() { gameObject.SetActive(false); }

  Setup _setup;
  bool _isEmptyTemplate = false;
};

}  // namespace Lumo
