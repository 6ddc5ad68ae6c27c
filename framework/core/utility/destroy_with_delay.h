#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class DestroyWithDelay final : public Component {
 public:
  explicit DestroyWithDelay(float seconds = 3.f) : _seconds(seconds) {}

  /// Starts the countdown. Nothing calls it by itself: a scene binds it to an event.
  void OnStart() { Destroy(gameObject, _seconds); }

 private:
  float _seconds;
};

}  // namespace Lumo
