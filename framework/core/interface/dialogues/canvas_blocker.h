#pragma once

#include "engine/ui/event_system.h"

namespace Lumo {

/// A backdrop that announces that the interface behind it is locked.
class CanvasBlocker final : public Component, public IPointerClickHandler {
 public:
  static inline Event<bool> OnCanvasLocked;
  static inline Event<> OnClick;

  void OnPointerClick(const PointerEvent&) override { OnClick(); }

 private:
  void OnEnable() override { OnCanvasLocked(true); }
  void OnDisable() override { OnCanvasLocked(false); }
};

}  // namespace Lumo
