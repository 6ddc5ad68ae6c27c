/*
 * Each LateUpdate eases this object toward an offset from the target and then turns it to face the
 * target. The move comes first because the rotation is worked out from the new position.
 */
#include "game/driving/camera/smooth_follow.h"

void SmoothFollow::LateUpdate() {
  const Transform& target = *_setup.target;
  const Vec3 offset = _setup.followBehind ? Vec3(_setup.xValue, _setup.height, -_setup.distance)
                                          : Vec3(0.f, _setup.height, _setup.distance);
  // With damping 5 and a frame of 0.02 s, a tenth of the gap closes.
  transform.SetPosition(
      Lerp(transform.Position(), target.TransformPoint(offset) + _setup.PosDelta, Time::Delta() * _setup.damping));
  if (!_setup.smoothRotation) {
    transform.LookAt(target.Position());
    return;
  }
  const Quat wanted = LookRotation(target.Position() + _setup.RotDelta - transform.Position(), target.Up());
  transform.SetRotation(Slerp(transform.Rotation(), wanted, Time::Delta() * _setup.rotationDamping));
}
