/*
 * Names the finger animations; the tutorial controller plays them by these texts and compares them
 * with the name reported on completion.
 */
#include "game/shell/tutorial/sequencer/tutorial_item.h"

namespace Tutorial {

std::span<const Lumo::EnumName<FingerAnimations>> EnumNames(FingerAnimations) {
  using enum FingerAnimations;
  // Static, because the returned span only points at the table and would dangle if it were a
  // local. The size follows from the rows, so a new animation needs no count changed, but without
  // a row it has no name here.
  static constexpr Lumo::EnumName<FingerAnimations> kNames[] = {
      {None, "None"},
      {Clean, "Clean"},
      {Double_Tap, "Double_Tap"},
      {Idle, "Idle"},
      {Point_Down, "Point_Down"},
      {Point_Left, "Point_Left"},
      {Point_Right, "Point_Right"},
      {Point_Up, "Point_Up"},
      {Shake, "Shake"},
      {Swipe_Down, "Swipe_Down"},
      {Swipe_Down_Stationary, "Swipe_Down_Stationary"},
      {Swipe_Left, "Swipe_Left"},
      {Swipe_Left_Stationary, "Swipe_Left_Stationary"},
      {Swipe_Right, "Swipe_Right"},
      {Swipe_Right_Stationary, "Swipe_Right_Stationary"},
      {Swipe_Up, "Swipe_Up"},
      {Swipe_Up_Stationary, "Swipe_Up_Stationary"},
      {Tap, "Tap"},
      {Tap_Down, "Tap_Down"},
      {Tap_Down_Idle, "Tap_Down_Idle"},
      {Tap_Scaling, "Tap_Scaling"},
      {Tap_Up, "Tap_Up"},
      {Twist_ClockWise, "Twist_ClockWise"},
      {Twist_CounterClockWise, "Twist_CounterClockWise"},
      {Wipe, "Wipe"},
      {Zoom_In, "Zoom_In"},
      {Zoom_Out, "Zoom_Out"},
  };
  return kNames;
}

}  // namespace Tutorial
