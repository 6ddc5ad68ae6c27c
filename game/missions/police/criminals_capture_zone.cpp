/*
 * Measures how close the player keeps to the criminals' car and turns the time spent near it into
 * a fill that ends the chase. Both zones derive their reach from the car's CriminalsAutopilot in
 * Start, then compare squared distances in LateUpdate and pass the result through Filled. When the
 * fill reaches 1 they report the catch to MissionsController and disable themselves, so one fill
 * gives one report. The first zone lends its ring to the car while it is active and takes it back
 * in Disable.
 */
#include "game/missions/police/criminals_capture_zone.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/missions/police/criminals_autopilot.h"

namespace {

// With a captureTime of 10 s a full ring drains in about 5.9 s.
constexpr float kDrainFactor = 1.7f;
constexpr float kFaintestRadar = 0.25f;
constexpr float kStrongestRadar = 0.5f;

/// The fill after this frame, at `captureSpeed` a second.
float Filled(float fill, bool isHolding, float captureSpeed) {
  // The bounds are tested before the step, so the result may pass 0 or 1 by up to one step.
  // Callers therefore test for `< 1.f` and not for equality.
  const float step = captureSpeed * Time::Delta();
  if (isHolding) return fill < 1.f ? fill + step : fill;
  return fill > 0.f ? fill - step * kDrainFactor : fill;
}

// The car's object must carry a CriminalsAutopilot.
float MaxAllowedDistance(const Transform& criminalsCar) {
  return criminalsCar.gameObject.Get<CriminalsAutopilot>()->maxAllowedDistanceToPlayerHighway();
}

}  // namespace

void CriminalsCaptureZone::Start() {
  _captureSpeed = 1.f / _setup.captureTime;
  // The default limit of 60 gives a radius of about 17.1.
  _maxCaptureDistance = RadiusFor(MaxAllowedDistance(*_setup.criminalsCarTransform));
  _sqrMaxCaptureDistance = _maxCaptureDistance * _maxCaptureDistance;
}

void CriminalsCaptureZone::Activate() {
  gameObject.SetActive(true);
  _active = true;
  Transform& ring = *_setup.captureIndicatorTransform;
  ring.SetParent(_setup.criminalsCarTransform);
  ring.SetLocalPosition(kZero).SetLocalRotation(kNoRotation);
  captureState = 0.f;
}

void CriminalsCaptureZone::Disable() {
  _active = false;
  _setup.captureIndicatorTransform->SetParent(transform);
  gameObject.SetActive(false);
}

void CriminalsCaptureZone::LateUpdate() {
  if (!_active) return;
  transform.SetPosition(_setup.playersCarTransform->Position());
  const bool isInside =
      SquaredLength(_setup.criminalsCarTransform->Position() - transform.Position()) <= _sqrMaxCaptureDistance;
  // This uses the fill of the frame before. Inside the circle a fill of 0.1 shows as 0.25, 0.4 as
  // 0.4 and 0.8 as 0.5.
  _setup.radarSpriteRederer->color =
      isInside ? _setup.criminalInRangeColor.WithAlpha(Clamp(captureState, kFaintestRadar, kStrongestRadar))
               : _setup.criminalOutsideRangeColor.WithAlpha(kFaintestRadar);
  captureState = Filled(captureState, isInside, _captureSpeed);
  _setup.captureIndicatorFillImage->SetFillAmount(captureState);
  if (captureState < 1.f) return;
  MissionsController::instance->OnCriminalsCatched();
  Disable();
}

void CriminalsCaptureZoneOld::Start() {
  _captureSpeed = 1.f / _setup.captureTime;
  _maxCaptureDistance = MaxAllowedDistance(*_setup.criminalsCarTransform) * 0.5f;
  _sqrMaxCaptureDistance = _maxCaptureDistance * _maxCaptureDistance;
}

void CriminalsCaptureZoneOld::Disable() {
  _active = false;
  gameObject.SetActive(false);
}

void CriminalsCaptureZoneOld::LateUpdate() {
  if (!_active) return;
  const Vec3 player = _setup.playersCarTransform->Position();
  const Vec3 criminals = _setup.criminalsCarTransform->Position();
  const bool isInside = SquaredLength(criminals - player) <= _sqrMaxCaptureDistance;
  // Lanes on the highway are 3 units wide, so a side gap of at most 1 means the same lane.
  const bool isHolding = isInside && std::abs(player.x - criminals.x) <= 1.f;
  captureState = Filled(captureState, isHolding, _captureSpeed);
  _setup.imageRef->SetColor(isHolding ? _setup.greenColor : _setup.redColor);
  // A full capture covers only a third of the image.
  _setup.imageRef->SetFillAmount(captureState / 3.f);
  // Out of reach, the mark waits at the far edge of the reach ahead of the player. In reach, it
  // lies level with the criminals but stays in the player's lane.
  transform.SetPosition({player.x, 0.5f, isInside ? criminals.z : player.z + _maxCaptureDistance});
  if (captureState < 1.f) return;
  MissionsController::instance->OnCriminalsCatched();
  Disable();
}
