/*
 * Turns two gears by opposite angles whenever the scroll bar reports a new value, and remembers
 * that value to tell a rise from a fall.
 */
#include "game/driving/scenery/gear.h"

#include "engine/ui/slider.h"

namespace {

constexpr float kDegreesPerSecond = 80.f;

void Spin(GameObject& gear, float degrees) {
  gear.transform.SetRotation(AngleAxis(degrees, kForward) * gear.transform.Rotation());
}

}  // namespace

void Gear::Start() { _setup.scroll->OnValueChanged.Add({this, &Gear::OnScrolled}); }

void Gear::OnScrolled(float value) {
  // A rise to 0.5 in a frame of 0.02 seconds turns by 0.8 degrees, a fall to 0.5 by -0.8.
  const float degrees = (_currValue > value ? -value : value) * kDegreesPerSecond * Time::Delta();
  Spin(*_setup.gearUp, degrees);
  Spin(*_setup.gearDown, -degrees);
  _currValue = value;
}
