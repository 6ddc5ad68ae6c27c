#pragma once

#include "engine/ui/selectable.h"

class Button final : public Selectable, public IPointerClickHandler {
 public:
  /// Raises `OnClick`, if the button is interactable.
  void Press();
  void OnPointerClick(const PointerEvent&) override { Press(); }

  Event<> OnClick;
};
