/*
 * Runs the monsters that wait beside a crossroad, leap onto the road and die when hit. `Init` puts
 * one at the roadside, `RunAppearAnimation` starts the leap, and the landing calls back and has
 * the controller set up the colliders. After that the skeleton's signals drive it: a finished idle
 * asks the derived class what comes next, and a finished death has the controller disable the
 * monster.
 */
#include "game/world/set_pieces/crossroad_monster.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/sound/game_audio_handler.h"

namespace {

constexpr Vec3 kRoadside{10.f, 0.f, 0.f};
constexpr float kLandingOffset = 2.8f;
constexpr float kLeapHeight = 5.f;
constexpr float kStompShake = 0.9f;

float LandingX(Line passableLine) {
  // `Init` chooses `Line::Right`, so the leap then goes from x 10 to 2.8.
  return passableLine == Line::Left ? -kLandingOffset : passableLine == Line::Right ? kLandingOffset : 0.f;
}

}  // namespace

CrossroadMonster::CrossroadMonster(Setup setup)
    : type(setup.type), coinsBonus(setup.coinsBonus), _skeletonAnimation(setup.skeletonAnimation) {}

void CrossroadMonster::OnEnable() {
  _skeletonAnimation->Initialize(false);
  _skeletonAnimation->state.OnEvent.Add({this, &CrossroadMonster::OnSkeletonEvent});
  _skeletonAnimation->state.OnComplete.Add({this, &CrossroadMonster::OnAnimationComplete});
}

void CrossroadMonster::OnDisable() {
  _skeletonAnimation->state.OnEvent.Remove({this, &CrossroadMonster::OnSkeletonEvent});
  _skeletonAnimation->state.OnComplete.Remove({this, &CrossroadMonster::OnAnimationComplete});
  // Also cancels a take-off still waiting in `Leap`, since that call has this transform as its
  // target.
  Tweens::Kill(transform);
}

void CrossroadMonster::Init() {
  InitPathableLine();
  InitMonster();
}

void CrossroadMonster::WaitAtRoadside() {
  transform.SetLocalPosition(kRoadside);
  _skeletonAnimation->state.SetAnimation(0, "Idle1", Playback::Loop);
}

void CrossroadMonster::Play(std::string_view animation) {
  _skeletonAnimation->state.SetAnimation(0, animation, Playback::Once);
}

void CrossroadMonster::PlayNext(std::string_view animation) {
  _skeletonAnimation->state.AddAnimation(0, animation, Playback::Once);
}

void CrossroadMonster::PlayAnyIdle() { Play("Idle" + std::to_string(Random::Range(1, 3))); }

void CrossroadMonster::PlayJump() {
  Play("Jump");
  PlayNext("Idle1");
}

float CrossroadMonster::TimeOfEvent(std::string_view name) const {
  float time = 0.f;
  for (const SkeletonData::Animation& animation : _skeletonAnimation->Data().animations) {
    for (const SkeletonData::EventKey& event : animation.events) {
      // The last match across all animations wins, and 0 remains when there is none, so an event
      // name should occur only once.
      if (event.name == name) time = event.time;
    }
  }
  return time;
}

void CrossroadMonster::Leap(Action<> onComplete) {
  const float start = TimeOfEvent("StartJump");
  // Event times count from the start of the jump animation, so `PlayJump` comes right before the
  // leap. With events at 0.4 and 1.4, the monster takes off after 0.4 s, crosses for 1 s, and
  // rises and falls for 0.5 s each.
  const float seconds = TimeOfEvent("EndJump") - start;
  const auto land = [this, onComplete] {
    onComplete();
    Game::AudioHandler::OnMonsterLaunched();
    CrossroadMonstersController::instance->InitMonsterColliders(passableLine);
  };
  const auto fall = [this, seconds] { Tweens::LocalMoveY(transform, 0.f, seconds / 2.f).SetEase(Ease::InCubic); };
  const auto takeOff = [this, seconds, land, fall] {
    // This move lasts the whole leap, so its end is the landing.
    Tweens::LocalMoveX(transform, LandingX(passableLine), seconds).OnComplete({this, land});
    Tweens::LocalMoveY(transform, kLeapHeight, seconds / 2.f).SetEase(Ease::OutCubic).OnComplete({this, fall});
  };
  Tweens::DelayedCall(start, {this, takeOff}).SetTarget(transform);
}

void CrossroadMonster::OnAnimationComplete(std::string_view name) {
  // Substring tests cover the numbered idles and the sided deaths; the end of a jump or a
  // collision needs no answer.
  if (name.find("Idle") != std::string_view::npos) {
    OnIdleComplete();
  } else if (name.find("Death") != std::string_view::npos) {
    CrossroadMonstersController::instance->DisableMonster();
  }
}

void CookieMonster::InitMonster() {
  WaitAtRoadside();
  _waitingForAppearance = true;
}

void CookieMonster::RunAppearAnimation(Action<> onComplete) {
  Game::AudioHandler::PlayMonsterCookieSound();
  PlayJump();
  Leap(std::move(onComplete));
  _waitingForAppearance = false;
}

void CookieMonster::OnIdleComplete() {
  // Leaves the roadside animation alone until the leap has begun.
  if (_waitingForAppearance) return;
  // From -1 the first step gives 0, and 5 wraps round to 0. The position carries over to the next
  // appearance.
  _lastAnimation = (_lastAnimation + 1) % static_cast<int>(_animationsSequance.size());
  Play(_animationsSequance[static_cast<std::size_t>(_lastAnimation)]);
}

void CookieMonster::OnMonsterHitted() {
  Log::Info("set coll animations");
  const std::string side = CarController::instance->transform.Position().x > transform.Position().x ? "Right" : "Left";
  Play("Collision" + side);
  PlayNext("Death" + side);
}

void CookieMonster::OnSkeletonEvent(std::string_view name) {
  if (name == "IdleStomp") CameraController::instance->ShakeCamera(kStompShake);
}

void GodzillaMonster::RunAppearAnimation(Action<> onComplete) {
  Game::AudioHandler::PlayMonsterGodzillaSound();
  PlayJump();
  Leap(std::move(onComplete));
}

void GodzillaMonster::OnSkeletonEvent(std::string_view name) { Log::Info("{}[insert particles here]", name); }

void RobotMonster::OnEnable() {
  CrossroadMonster::OnEnable();
  // Only enabling revives the robot; `Init` alone leaves a dead one dead.
  _isDeath = false;
}

void RobotMonster::InitMonster() {
  if (_isDeath) {
    // Moved without starting an idle, which would replace the death animation.
    transform.SetLocalPosition(kRoadside);
  } else {
    WaitAtRoadside();
  }
}

void RobotMonster::RunAppearAnimation(Action<> onComplete) {
  Game::AudioHandler::PlayMonsterRobotSound();
  if (!_isDeath) PlayJump();
  Leap(std::move(onComplete));
}

void RobotMonster::OnIdleComplete() {
  if (!_isDeath) PlayAnyIdle();
}

void RobotMonster::OnMonsterHitted() {
  // A second hit does not restart the death animation.
  if (!std::exchange(_isDeath, true)) Play("Death");
}
