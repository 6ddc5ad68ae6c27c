#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "framework/core/utility/enum_names.h"

namespace Tutorial {

/// A member's name is that of the finger's animation.
// clang-format off
enum class FingerAnimations {
  None = 0, Clean, Double_Tap, Idle, Point_Down, Point_Left, Point_Right, Point_Up, Shake,
  Swipe_Down = 9, Swipe_Down_Stationary, Swipe_Left, Swipe_Left_Stationary,
  Swipe_Right = 13, Swipe_Right_Stationary, Swipe_Up, Swipe_Up_Stationary,
  Tap = 17, Tap_Down, Tap_Down_Idle, Tap_Scaling, Tap_Up,
  Twist_ClockWise = 22, Twist_CounterClockWise, Wipe, Zoom_In, Zoom_Out
};
// clang-format on

std::span<const Lumo::EnumName<FingerAnimations>> EnumNames(FingerAnimations);

/// One step of a hint. With a path it ends when the finger has travelled that, and without one when its animation does.
struct TutorialItem {
  FingerAnimations m_AnimationName = FingerAnimations::None;
  int m_TrackIndex = 0;
  Vec3 m_StartPosition = kZero;
  std::vector<Vec3> m_Path;
  bool m_Loop = true;
  /// Seconds along the path.
  float m_Time = 0.f;
  int m_Layer = 0;
  int m_SortingOrder = 50;
  /// The engine has no other.
  std::string m_SortingLayerName = "Default";
};

}  // namespace Tutorial
