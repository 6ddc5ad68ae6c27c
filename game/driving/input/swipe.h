#pragma once

#include "engine/scene/component.h"

/// Turns the first finger into swipes, clicks and long holds. Presses that begin on the interface are not swipes.
/// Positions are screen pixels.
class Swipe final : public Component {
 public:
  /// Half the angle, in degrees, within which a move counts as going right, or left.
  struct Setup {
    float rightAngleSens = 45.f;
    float leftAngleSens = 45.f;
  };
  Swipe() = default;
  explicit Swipe(Setup setup) : _setup(setup) {}

  static Ref<Swipe> Instance();

  /// After `delay` real seconds, lets a finger that is already down swipe from where it is then.
  void StartWatchingSwipe(float delay);

  static inline Event<> OnSwipeUp;
  static inline Event<> OnSwipeDown;
  static inline Event<> OnSwipeLeft;
  static inline Event<> OnSwipeRight;
  static inline Event<Vec3> OnSwipeAnyDirection;
  static inline Event<Vec3> OnSwipeMouseDown;
  static inline Event<Vec3> OnMouseUPRelease;
  static inline Event<Vec3> OnMouseClickUpLong;
  static inline Event<Vec3> OnMouseClickUpFast;
  static inline Event<Vec3> OnUpdateLongHoldBeforeSwipe;
  static inline Event<Vec3> OnHoldLongBeforeSwipe;

 private:
  void Awake() override { _instance = this; }
  void Update() override;

  void BeginWatching();
  void Hold(Vec2 position);
  void Release(Vec2 position);
  /// The event for a move of so many pixels; null while it is no swipe yet.
  const Event<>* Classify(Vec2 move) const;

  static inline Ref<Swipe> _instance;

  Setup _setup;
  float _clickTimer = 0.f;
  Vec2 _startPosition{0.f};
  bool _activeInput = false;
  bool _onHoldLongBeforeSwipeCalled = false;
};
