/*
 * Runs a bar's fill to a requested value and lets a coin image and a particle effect follow it.
 * The base class decides whether a request changes anything; the bar with the coin passes on just
 * the accepted ones. A request may also ask for a reset, which empties the bar and sends the
 * effect back to its start when their tweens complete. The coin's flight is a separate animation
 * that leaves the progress as it is.
 */
#include "game/world/traffic/near_miss/progress_bars.h"

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"

namespace {

constexpr float kLeastChange = 0.001f;
constexpr float kCoinFlightSeconds = 1.f;
constexpr float kCoinPopSeconds = 0.7f;

}  // namespace

bool UIProgressBarBase::TrySetProgress(float value, bool increaseAndReset, bool immediate) {
  _sequence.Kill(_mustReset);
  value = Clamp01(value);
  // The clamp comes first, so 1.2 asked of a full bar counts as 1 and is refused.
  if (std::abs(value - _targetProgress) < kLeastChange) return false;
  _targetProgress = value;
  // An immediate change is never followed by a reset of the bar, even if one was asked for.
  _mustReset = increaseAndReset && !immediate;
  if (immediate) {
    _bar.progressImage->SetFillAmount(value);
    return true;
  }
  _sequence = Tweens::NewSequence().Append(Tweens::Fill(*_bar.progressImage, value, _bar.stepDuration));
  if (increaseAndReset) _sequence.OnComplete({this, &UIProgressBarBase::Reset});
  return true;
}

void UIProgressBarBase::Reset() {
  // The target is cleared along with the image, so that the next request is compared with an empty
  // bar.
  _targetProgress = 0.f;
  _bar.progressImage->SetFillAmount(0.f);
}

void UIProgressBarAvoidCarEffect::ChangeParticlePositionGradually(float previousValue, float targetValue,
                                                                  float duration, bool increaseAndReset) {
  // `Kill` gets the flag of the run that is ending, while the flag of the new run is stored in the
  // same step.
  _tweener.Kill(std::exchange(_mustReset, increaseAndReset));
  // A drop from a full bar does not count as a fall: 1 to 0.2 keeps the successful colours, 0.6 to
  // 0.4 does not.
  const bool falls = std::abs(previousValue - 1.f) > kLeastChange && previousValue > targetValue;
  for (const Ref<ParticleSystem> particles : _setup.particleSystems) {
    particles->setup.colorOverLife = falls ? _setup.unsuccessfulParticleGradient : _setup.successfulParticleGradient;
  }
  // A target of 0.25 lies a quarter of the way between the two markers, whose positions are read
  // afresh on each call.
  const Vec3 end = Lerp(_setup.startEffectTransform->Position(), _setup.targetEffectTransform->Position(), targetValue);
  _tweener = Tweens::Move(*_setup.effectTransform, end, duration);
  if (increaseAndReset) _tweener.OnComplete({this, &UIProgressBarAvoidCarEffect::ReturnToStart});
}

void UIProgressBarAvoidCarEffect::ReturnToStart() {
  _setup.effectTransform->SetPosition(_setup.startEffectTransform->Position());
}

void UIProgressBarAvoidCar::Awake() {
  instance = this;
  _effect = gameObject.Get<UIProgressBarAvoidCarEffect>();
  _defaultCoinPosition = _coinImage->transform.LocalPosition();
}

bool UIProgressBarAvoidCar::TrySetProgress(float value, bool increaseAndReset, bool immediate) {
  // The base call must come first, since it sets the `TargetProgress` that the coin and the effect
  // use below.
  if (!UIProgressBarBase::TrySetProgress(value, increaseAndReset, immediate)) return false;
  _coinImageColorTweener.Kill();
  if (immediate) {
    _coinImage->SetAlpha(TargetProgress());
  } else {
    _coinImageColorTweener = Tweens::Fade(*_coinImage, TargetProgress(), _bar.stepDuration);
  }
  _effect->ChangeParticlePositionGradually(_bar.progressImage->FillAmount(), TargetProgress(), _bar.stepDuration,
                                           increaseAndReset);
  return true;
}

void UIProgressBarAvoidCar::AnimateCoin() {
  Transform& coin = _coinImage->transform;
  // The coin is put back in its place when its scale and alpha have reached 0, so the jump home is
  // not seen.
  Tweens::NewSequence()
      .Append(Tweens::Fade(*_coinImage, 1.f, _bar.stepDuration))
      .Append(Tweens::Move(coin, _coinTarget->Position(), kCoinFlightSeconds))
      .Append(Tweens::Scale(coin, 0.f, kCoinPopSeconds).SetEase(Ease::OutElastic))
      .Join(Tweens::Fade(*_coinImage, 0.f, kCoinPopSeconds))
      .AppendCallback({this, [this] { _coinImage->transform.SetLocalPosition(_defaultCoinPosition); }})
      .Append(Tweens::Scale(coin, 1.f, kCoinPopSeconds).SetEase(Ease::OutElastic));
}
