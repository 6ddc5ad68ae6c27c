/*
 * Keeps the object moving to and fro by having each finished tween call `Move` again, which picks
 * the end the object is not at.
 */
#include "game/driving/scenery/floating_object.h"

#include "engine/tween/tween.h"

void FloatingObject::Awake() {
  _localStartPoint = transform.LocalPosition();
  // Fixed once for both ways: a distance of 6 at speed 2 takes 3 seconds.
  _time = Distance(_localStartPoint, _setup.localEndPoint) / _setup.speed;
  Move();
}

void FloatingObject::Move() {
  const bool isAtEnd = Approximately(transform.LocalPosition(), _setup.localEndPoint);
  Tweens::LocalMove(transform, isAtEnd ? _localStartPoint : _setup.localEndPoint, _time)
      .SetEase(_setup.interpolation)
      .OnComplete({this, &FloatingObject::Move});
}
