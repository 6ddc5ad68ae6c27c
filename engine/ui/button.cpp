/*
 * Passes a press on to `OnClick`, and drops it while the button is not interactable.
 */
#include "engine/ui/button.h"

void Button::Press() {
  if (IsInteractable()) OnClick();
}
