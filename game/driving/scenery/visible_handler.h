#pragma once

#include "engine/scene/component.h"

/// Passes on the engine's notices that the renderer on its object has come into view or left it.
class VisibleHandler final : public Component {
 public:
  void SetBecameVisible() {
    visible = true;
    OnBecameVisibleEvent();
  }

  void SetBecameInvisible() {
    visible = false;
    OnBecameInVisibleEvent();
  }

  bool visible = false;
  Event<> OnBecameVisibleEvent;
  Event<> OnBecameInVisibleEvent;

 private:
  void OnBecameVisible() override { SetBecameVisible(); }
  void OnBecameInvisible() override { SetBecameInvisible(); }
};
