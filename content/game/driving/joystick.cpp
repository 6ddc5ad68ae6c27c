/*
 * Puts the touch joystick on the screen as a ring with a knob inside it. The controller sits on
 * the screen's object and not on the ring, because the ring starts hidden and takes the knob with
 * it. The screen must already have its Canvas.
 */
#include "content/game/builders.h"
#include "content/interface/kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/driving/input/touch_controller.h"

namespace Content {

void BuildJoystick(GameCast& cast) {
  const Ui::Widget ring = Ui::Picture(cast.screen, "Joystick", "driving/joystick_ring", 220.f).Hidden();
  const Ui::Widget knob = Ui::Picture(ring, "Knob", "driving/joystick_knob", 100.f);
  cast.screen.AddAs(cast.joystick, TouchController::Setup{.carController = cast.car,
                                                          .joystickBorder = ring,
                                                          .joystickHandle = knob,
                                                          .canvasRef = cast.screen.Get<Canvas>(),
                                                          .uiManager = cast.uiManager});
}

}  // namespace Content
