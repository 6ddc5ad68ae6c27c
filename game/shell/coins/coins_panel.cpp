/*
 * Writes the balance on the counter and pulses the text. CoinsManager passes in new values, while
 * a car made available has the panel read the stored balance itself, which works because the
 * manager stores each change at once. One tween handle serves both the single pulse and the
 * endless one, so starting either ends the other.
 */
#include "game/shell/coins/coins_panel.h"

#include "engine/ui/text.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/garage_controller.h"
#include "game/shell/progress/game_settings.h"

namespace {
constexpr Vec3 kPunch{0.3f};
constexpr float kPunchSeconds = 0.4f;
}  // namespace

void CoinsPanel::Awake() { UpdateCoinsText(GameSettings::GetCoinsAmount(), false); }

void CoinsPanel::OnEnable() {
  ShopGarage::GarageController::CarMadeAvailable.Add({this, &CoinsPanel::OnCarMadeAvailable});
}

void CoinsPanel::OnDisable() {
  ShopGarage::GarageController::CarMadeAvailable.Remove({this, &CoinsPanel::OnCarMadeAvailable});
}

void CoinsPanel::OnCarMadeAvailable(ShopGarage::CarModel& /*car*/) {
  UpdateCoinsText(GameSettings::GetCoinsAmount(), true);
}

void CoinsPanel::UpdateCoinsText(int newValue, bool useTween) {
  _setup.coinsText->SetText(std::to_string(newValue));
  if (useTween) StartCoinsScaleAnimation(false);
}

void CoinsPanel::StartCoinsScaleAnimation(bool loop) {
  // A punch starts from the current scale, so one begun in the middle of another would not return
  // the text to its normal size.
  StopCoinsScaleAnimation();
  _coinsTextAnimTween = Tweens::PunchScale(_setup.coinsText->transform, kPunch, kPunchSeconds, 1)
                            .SetEase(Ease::OutCubic)
                            .SetLoops(loop ? Tween::kEndless : 1);
}

void CoinsPanel::StopCoinsScaleAnimation() {
  if (!_coinsTextAnimTween.IsActive()) return;
  _coinsTextAnimTween.Kill();
  _setup.coinsText->transform.SetLocalScale(1.f);
}
