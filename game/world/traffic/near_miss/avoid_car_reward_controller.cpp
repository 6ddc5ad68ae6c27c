/*
 * Listens to the near-miss events while enabled and keeps one running count of them. A near miss
 * raises the count until it pays a coin and starts again from zero; a hit lowers it and plays a
 * two-part flash of the screen frame.
 */
#include "game/world/traffic/near_miss/avoid_car_reward_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/traffic/near_miss/avoid_car_controller.h"
#include "game/world/traffic/vehicle.h"

namespace Wexo {

namespace {

constexpr float kCountUpSeconds = 1.f;

}  // namespace

void AvoidCarRewardController::Awake() {
  // The layout at rest must be read before the first flash, because `CloseFrameIn` scales these
  // stored values and not the frame's current ones.
  const RectTransform& frame = _setup.collisionFrameImage->rectTransform;
  _restPosition = frame.AnchoredPosition();
  _restSizeDelta = frame.SizeDelta();
}

void AvoidCarRewardController::OnEnable() {
  AvoidCarController::Successfully.Add({this, &AvoidCarRewardController::CountNearMiss});
  AvoidCarController::Unsuccessfully.Add({this, &AvoidCarRewardController::CountHit});
}

void AvoidCarRewardController::OnDisable() {
  // The events are static and outlive this object, so each handler added on enabling has to be
  // taken off here.
  AvoidCarController::Successfully.Remove({this, &AvoidCarRewardController::CountNearMiss});
  AvoidCarController::Unsuccessfully.Remove({this, &AvoidCarRewardController::CountHit});
}

void AvoidCarRewardController::CountNearMiss(Vehicle& /*vehicle*/) {
  // With 5 needed, the first four near misses return here and the fifth pays.
  if (++_avoidCounter != _setup.needAvoidToReward) return;
  _avoidCounter = 0;
  CoinsManager::instance->AddCoinsWithAnimation(1, kCountUpSeconds);
}

void AvoidCarRewardController::CountHit(Vehicle& /*vehicle*/) {
  // A hit at 0 leaves the count at 0.
  _avoidCounter = Clamp(_avoidCounter - 1, 0, _setup.needAvoidToReward);
  // A hit during a flash still lowers the count but does not restart the animation.
  if (!_collisionFrameSequence.IsPlaying()) Flash();
}

void AvoidCarRewardController::Flash() {
  _collisionFrameSequence = Tweens::NewSequence();
  const auto addHalf = [this](float from, float to, Ease ease) {
    const float seconds = _setup.collisionFrameAnimationDuration;
    _collisionFrameSequence
        .Append(Tweens::Value(this, from, to, seconds, [this](float share) { CloseFrameIn(share); }).SetEase(ease))
        .Join(Tweens::Fade(*_setup.collisionFrameImage, to * _setup.targetFadeValue, seconds).SetEase(ease));
  };
  // The second half starts from the share and fade at which the first ends, so the frame returns
  // to rest.
  addHalf(0.f, 1.f, _setup.fadeInEase);
  addHalf(1.f, 0.f, _setup.fadeOutEase);
}

void AvoidCarRewardController::CloseFrameIn(float share) {
  _setup.collisionFrameImage->rectTransform.SetSizeDelta(_restSizeDelta * (1.f - share))
      .SetAnchoredPosition(_restPosition * (1.f - share));
}

}  // namespace Wexo
