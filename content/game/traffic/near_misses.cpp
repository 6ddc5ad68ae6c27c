/*
 * Gives the player's car two box sensors and builds what the screen shows for a near miss: a frame
 * round the edges and a progress bar with a coin. The sensors hang under the car and so travel
 * with it. The reward object comes last and is handed the frame, which it fades in and out. The
 * cast must already hold the car, the screen and the coins panel, since all three are used at
 * once.
 */
#include "content/game/builders.h"
#include "content/interface/kit.h"
#include "engine/physics/collider.h"
#include "game/driving/utility/tags.h"
#include "game/shell/coins/coins_panel.h"
#include "game/world/traffic/near_miss/avoid_car_controller.h"
#include "game/world/traffic/near_miss/avoid_car_reward_controller.h"
#include "game/world/traffic/near_miss/progress_bars.h"

namespace Content {

namespace {

constexpr Vec3 kDetectorSize{1.4f, 1.8f, 3.f};
/// Wide enough to stop, well short of the car, every vehicle that would otherwise touch it.
constexpr Vec3 kKeepClearSize{3.2f, 2.f, 5.f};
constexpr float kSensorHeight = 0.5f;
/// How far outside the screen the frame rests.
constexpr float kFrameOutset = 50.f;

GameObject& AddSensor(GameObject& car, std::string name, Vec3 size) {
  GameObject& sensor = car.CreateChild(std::move(name)).SetLayer(Layers::kTrafficSensors);
  // The box is centred 0.5 above the car's origin, so the detector, 1.8 high, reaches from -0.4 to
  // 1.4.
  sensor.Add<BoxCollider>(size, kUp * kSensorHeight);
  return sensor;
}

Ui::Widget AddFrame(GameObject& screen) {
  const Ui::Widget frame = Ui::Picture(screen, "CollisionFrame", "hud/near_miss/frame", 0.f)
                               .Fill(Vec2(-kFrameOutset))
                               .Tinted(Colors::kWhite.WithAlpha(0.f));
  // The glow runs round the edges; its middle is clear.
  frame.Get<Image>().fillCenter = false;
  // Siblings are drawn in order, so as the first one the frame stays beneath the screen's other
  // widgets.
  frame.object.transform.SetAsFirstSibling();
  return frame;
}

/// Hidden, since no rule fills it.
void AddProgressBar(const GameCast& cast) {
  constexpr Vec2 kFillSize{170.f, 24.f};
  // The pill is 20 larger than the fill each way, 190 by 44, which leaves a rim of 10 all round.
  const Ui::Widget bar = Ui::Pill(Ui::SafeArea(cast.screen), "NearMissBar", kFillSize + Vec2(20.f))
                             .Pin(Anchor::UpperRight, {176.f, 124.f})
                             .Hidden();
  const Ui::Widget fill = Ui::Picture(bar, "Fill", "hud/near_miss/fill", kFillSize);
  fill.Get<Image>().SetFillMethod(Image::FillMethod::LeftToRight).SetFillAmount(0.f);
  bar.Add<UIProgressBarAvoidCarEffect>(UIProgressBarAvoidCarEffect::Setup{
      .effectTransform = Ui::Picture(bar, "Sparkle", "kit/sparkle", 44.f).Spinning(120.f),
      .startEffectTransform = Ui::Group(fill, "Start", {}).At(Anchor::MiddleLeft),
      .targetEffectTransform = Ui::Group(fill, "End", {}).At(Anchor::MiddleRight)});
  const Ui::Widget coin = Ui::Picture(bar, "Prize", Ui::Icon::kCoin, 56.f).At(Anchor::MiddleRight);
  bar.Add<UIProgressBarAvoidCar>(UIProgressBarBase::Setup{fill, 0.3f}, coin, cast.coinsPanel->transform);
}

}  // namespace

void BuildNearMisses(GameCast& cast) {
  AddSensor(cast.carObject, "NearMissDetector", kDetectorSize).Add<Wexo::AvoidCarController>();
  // Vehicles list this sensor layer among those that block them and those they keep out of, and
  // they carry the same tag themselves.
  AddSensor(cast.carObject, "KeepClear", kKeepClearSize).SetTag(Tags::kUnit);
  AddProgressBar(cast);
  GameObject::Create("NearMissReward")
      .Add<Wexo::AvoidCarRewardController>(
          Wexo::AvoidCarRewardController::Setup{.collisionFrameImage = AddFrame(cast.screen),
                                                .collisionFrameAnimationDuration = 0.25f,
                                                .targetFadeValue = 0.9f,
                                                .fadeInEase = Ease::OutCubic,
                                                .fadeOutEase = Ease::InQuad});
}

}  // namespace Content
