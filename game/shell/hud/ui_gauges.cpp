// The speedometer, the timer, the water gauge and the bag counter.

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "game/driving/pools/pool.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/hud/ui_picked_item.h"

namespace {

constexpr float kAppearingPunch = 0.3f;
constexpr float kGainPunch = 0.1f;
constexpr float kPunchSeconds = 0.5f;

constexpr float kUrgentBelowSeconds = 5.f;
constexpr float kUrgentPunch = 0.2f;
constexpr float kUrgentFlashSeconds = 0.8f;
constexpr Color kUrgentRed{1.f, 0.392f, 0.392f};
constexpr float kDimmingFromSeconds = 30.f;
constexpr Color kTimeUpGrey{0.39f, 0.39f, 0.39f};

constexpr int kWarningToggles = 30;
constexpr float kWarningPunch = 0.6f;
// Both the pause between two toggles and the length of the punch, so a punch has run its course
// when the warning is next switched.
constexpr float kWarningToggleSeconds = 0.3f;

constexpr float kBagSoundDelaySeconds = 0.5f;

/// A punch settles at the scale that it began with, so one that is still running is brought to its end first.
void Punch(GameObject& widget, float strength, float seconds = kPunchSeconds) {
  Tweens::Kill(widget.transform, true);
  Tweens::PunchScale(widget.transform, Vec3(strength), seconds, 1);
}

// True just for the part of a police mission in which bags are gathered in a chase, when the timer
// has to make room for the bag counter.
bool IsChasingBagThrowers() {
  using Missions = MissionsController;
  return Missions::CurrentMission() == MissionType::Police &&
         Missions::CurrentPoliceMissionType() == Missions::PoliceMissionType::MoneyGathering &&
         Missions::CurrentState() == Missions::State::PoliceCatchACriminalChasing;
}

}  // namespace

void UIManager::ShowSpeedometer() { _setup.speedometerBackImage->gameObject.SetActive(true); }

void UIManager::HideSpeedometer() { _setup.speedometerBackImage->gameObject.SetActive(false); }

void UIManager::UpdateSpeedometer(CarController::CarType carType) {
  using enum CarController::CarType;
  // Called once for each type: the matching call sets the face and the needle, and the other two
  // switch their arrow and glass off. If no call matched, the arrows would all be off, and the
  // face and `_speedometerArrow` would stay as they were.
  const auto show = [&](CarController::CarType type, const Sprite& face, Image& arrow, Image& glass) {
    arrow.gameObject.SetActive(type == carType);
    glass.gameObject.SetActive(type == carType);
    if (type != carType) return;
    _setup.speedometerBackImage->SetSprite(face);
    _speedometerArrow = arrow.rectTransform;
  };
  show(Taxi, _setup.taxiSpeedometerBackSprite, *_setup.arrow1Object, *_setup.glass1Object);
  show(FireFight, _setup.firefightSpeedometerBackSprite, *_setup.arrow2Object, *_setup.glass2Object);
  show(Police, _setup.policeSpeedometerBackSprite, *_setup.arrow3Object, *_setup.glass3Object);
}

Routine UIManager::TurnSpeedometerArrow() {
  // `Start` looks at this flag before it starts the routine, so that two of them do not turn the
  // same needle. Clearing it ends the loop at its next check, up to one update interval later.
  _isSpeedometerActive = true;
  while (_isSpeedometerActive) {
    const CarController& car = *CarController::instance;
    // The stored coefficient starts at -1, so a first reading of 0 still counts as a change and
    // puts the needle at its rest.
    if (car.MovingCoefficient() != _prevMovingSpeedCoef) {
      _prevMovingSpeedCoef = car.MovingCoefficient();
      // The boost widens the scale. With a boost of 0.5 and a coefficient of 0.75 the share is
      // 0.75 / 1.5 = 0.5, and the needle stands upright at 0 degrees.
      const float share = _prevMovingSpeedCoef / (car.CurrentMaxSpeedBoost() + 1.f);
      _speedometerArrow->transform.SetLocalEulerAngles({0.f, 0.f, Lerp(kArrowRestDegrees, -kArrowRestDegrees, share)});
    }
    co_await Seconds(_setup.speedometerUpdateTime);
  }
}

void UIManager::ShowTimerPanel() {
  GameObject& panel = *_setup.timerPanel;
  // A timer that is already shown keeps its text, its colour and its place. The place is therefore
  // chosen once for each appearance, and does not follow a change in the chase.
  if (panel.ActiveSelf()) return;
  panel.SetActive(true);
  _setup.timerText->SetText({}).SetColor(Colors::kWhite);
  panel.transform.SetLocalPosition({IsChasingBagThrowers() ? kLowTimerPlace : kTimerPlace, 0.f});
  Punch(panel, kAppearingPunch);
  // Any mission but the taxi's gets the criminal car's picture.
  const bool isTaxi = MissionsController::CurrentMission() == MissionType::Taxi;
  _setup.timerPanelImage->SetSprite(isTaxi ? _setup.taxiMissionTimerSprite : _setup.criminalCarTimerSprite)
      .SetColor(Colors::kWhite);
}

void UIManager::UpdateTimerPanel(float secondsToDisplay) {
  Text& text = *_setup.timerText;
  // Part seconds are dropped and time below zero shows as zero: 65.9 gives 1:05, and -0.3 gives
  // 0:00.
  const int seconds = std::max(FloorToInt(secondsToDisplay), 0);
  text.SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
  // The unrounded time is compared, so 4.9 flashes and 5 does not. Each update below the limit
  // starts another flash, so the caller's rate of updates sets the rhythm.
  if (secondsToDisplay < kUrgentBelowSeconds) {
    Punch(text.gameObject, kUrgentPunch, kUrgentFlashSeconds);
    Tweens::NewSequence()
        .Append(Tweens::Tint(text, kUrgentRed, kUrgentFlashSeconds / 2.f))
        .Append(Tweens::Tint(text, Colors::kWhite, kUrgentFlashSeconds / 2.f))
        .SetTarget(text);
  }
  // Half of the 30 seconds left gives 1 - 15 / 30 = 0.5, midway between white and grey. At 0 the
  // panel is fully grey.
  _setup.timerPanelImage->SetColor(Lerp(Colors::kWhite, kTimeUpGrey, 1.f - secondsToDisplay / kDimmingFromSeconds));
}

void UIManager::HideTimerPanel() { _setup.timerPanel->SetActive(false); }

void UIManager::ShowWaterGatheringPanel() {
  _setup.waterGatheringPanel->SetActive(true);
  Punch(*_setup.waterGatheringPanel, kAppearingPunch);
  UpdateWaterGatheringPanel(0.f);
}

void UIManager::UpdateWaterGatheringPanel(float newValue) { _setup.waterGatheringSlider->SetValue(newValue); }

void UIManager::HideWaterGatheringPanel() { _setup.waterGatheringPanel->SetActive(false); }

void UIManager::ShowLowWaterLevelWarning() { StartRoutine(BlinkLowWaterWarning()); }

Routine UIManager::BlinkLowWaterWarning() {
  const auto show = [this](bool shown) {
    _setup.outOfWaterObject->SetActive(shown);
    if (shown) Punch(*_setup.outOfWaterObject, kWarningPunch, kWarningToggleSeconds);
  };
  show(true);
  // The gauge is looked at once for each toggle, so after it is hidden the warning can last for
  // one more toggle.
  for (int toggles = 0; toggles < kWarningToggles && _setup.waterGatheringPanel->ActiveSelf(); ++toggles) {
    co_await Seconds(kWarningToggleSeconds);
    show(!_setup.outOfWaterObject->ActiveSelf());
  }
  // An even number of toggles ends with the warning shown, and a hidden gauge can break the loop
  // at either state, so it is switched off here in both cases.
  show(false);
}

void UIManager::GeneratePickedByCarWaterDrop() {
  // The gauge jumps when the drop lands, not when it is picked up. Its level does not change here;
  // that takes a call of `UpdateWaterGatheringPanel`.
  LaunchFromCar(*_waterDropUIPool, {this, [this] { Punch(*_setup.waterGatheringPanel, kGainPunch); }});
}

void UIManager::ShowMoneyBagsGatheringPanel(int currentlyGatheredMoneyBags, int totalBagsAmount) {
  // `ShowTimerPanel` places the timer only as it appears. Hiding it here lets the next call put it
  // at the low place during the chase.
  HideTimerPanel();
  _setup.moneyBagsGatheringPanel->SetActive(true);
  ShowBagCount(currentlyGatheredMoneyBags, totalBagsAmount, kAppearingPunch);
}

void UIManager::UpdateMoneyBagsGatheringPanel(int currentlyGatheredMoneyBags, int totalBagsAmount) {
  ShowBagCount(currentlyGatheredMoneyBags, totalBagsAmount, kGainPunch);
  // The count changes at once, and its sound follows half a second later.
  Invoke(&Game::AudioHandler::PlayMoneyBagUI, kBagSoundDelaySeconds);
}

void UIManager::ShowBagCount(int gathered, int total, float punch) {
  _setup.moneyGatheringText->SetText(fmt::format("{} / {}", gathered, total));
  Punch(*_setup.moneyBagsGatheringPanel, punch);
}

void UIManager::HideMoneyBagsGatheringPanel() { _setup.moneyBagsGatheringPanel->SetActive(false); }

void UIManager::GeneratePickedByCarMoneyBag(Action<> onBagReachedTarget) {
  LaunchFromCar(*_moneyBagUIPool, std::move(onBagReachedTarget));
}

void UIManager::LaunchFromCar(Pool& pool, Action<> onLanding) const {
  const Vec2 car = Camera::Main()->WorldToScreenPoint(_setup.carControllerTransform->Position());
  // Spreads the pictures up to 50 to either side of the car's screen point, and upwards but not
  // downwards, so that several do not start from one spot.
  const Vec2 scatter{Random::Range(-50, 50), Random::Range(0, 50)};
  // The pool's objects must carry a `UIPickedItem`, since the result is used without a test. The
  // pools themselves are looked up in `Start`, so nothing can be launched before that.
  pool.GetPooledObject({car + scatter, 0.f}, true)->Get<UIPickedItem>()->MoveToUI(std::move(onLanding));
}
