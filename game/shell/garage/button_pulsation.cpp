/*
 * Builds an endless scale pulse and restarts it on the garage's play button whenever
 * VisibilityChanged is raised.
 */
#include "game/shell/garage/button_pulsation.h"

#include "game/shell/garage/garage_buttons.h"

using ShopGarage::HiddenNavigationButton;

Tween Pulsation::Start(Transform& button) const {
  // Must be even, so that the button rests at its starting scale. By default 6 runs of 0.25
  // seconds and a rest of 2 make a round of 3.5.
  constexpr int kRuns = 6;
  return Tweens::NewSequence()
      .Append(Tweens::Scale(button, targetScale, durationPulsation).SetLoops(kRuns, LoopType::Yoyo))
      .AppendInterval(durationDelay)
      .SetLoops(Tween::kEndless)
      .SetUnscaled()
      .SetTarget(button);
}

void ButtonPulsationGarage::OnEnable() {
  HiddenNavigationButton::VisibilityChanged.Add({this, &ButtonPulsationGarage::PulsationLogic});
}

void ButtonPulsationGarage::OnDisable() {
  HiddenNavigationButton::VisibilityChanged.Remove({this, &ButtonPulsationGarage::PulsationLogic});
}

void ButtonPulsationGarage::PulsationLogic() {
  // A killed tween leaves the scale where it was, and the new pulse starts from the scale it
  // finds.
  _setup.playButton->SetLocalScale(1.f);
  _setup.hiddenButton->SetLocalScale(1.f);
  Tweens::KillAll();
  _sequence = _setup.pulsation.Start(*_setup.playButton);
}
