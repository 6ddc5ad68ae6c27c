/*
 * Stages one encounter with a monster at a crossroad, from its placement to the reward for getting
 * past it. `Init` sets two flags that `Update` works through as stages: it first waits for the car
 * to come near and starts `SlowMotion`, then waits for the car to go by. Passing pays coins and
 * switches the object off, while a hit clears `trackPlayer`, so that no reward follows. The time
 * scale, the music pitch and the frozen traffic reach beyond this object, so both the end of the
 * routine and `OnDisable` go through `EndSlowMotion` to restore them.
 */
#include "game/world/set_pieces/crossroad_monsters_controller.h"

#include "game/driving/camera/camera_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/extensions.h"
#include "game/shell/coins/coins_manager.h"
#include "game/world/highway/highway_controller.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "game/world/set_pieces/crossroad_monster.h"

namespace {

constexpr float kLeapDistance = 62.f;
// By how much the time scale falls in all, and has fallen when the leap begins.
constexpr float kSlowing = 0.7f;
constexpr float kSlowingAtLeap = 0.2f;
constexpr float kLowestPitch = 0.6f;
constexpr float kLandingShake = 1.5f;

/// A panel has stopped the game, and the slow motion must not set it going again.
bool IsPaused() { return Time::Scale() == 0.f; }

// A scale of 0 is read as a pause, so no pace given here may be 0; the slow motion stays above
// 0.3. The pitch stops falling earlier: at a pace of 0.4 the music still plays at 0.6.
void SetPace(float timeScale) {
  if (!IsPaused()) Time::SetScale(timeScale);
  Game::AudioHandler::SetMusicPitch(std::max(timeScale, kLowestPitch));
}

}  // namespace

// An id of 3 in a list of three, or -1, gives a random monster, so the list must not be empty. All
// lanes are open afterwards, so `InitMonsterColliders` has to come after this call, not before it.
void CrossroadMonstersController::Init(Vec3 position, int monsterId) {
  transform.SetPosition(position);
  const bool isChosen = monsterId >= 0 && monsterId < std::ssize(_setup.monstersList);
  currentMonster =
      isChosen ? _setup.monstersList[static_cast<std::size_t>(monsterId)] : Extensions::RandomOne(_setup.monstersList);
  currentMonster->gameObject.SetActive(true);
  currentMonster->Init();
  DeactivateColliders();
  trackPlayer = waitForAnimation = true;
  _setup.destroyParticle->SetActive(false);
  // `OnMonsterHitted` activates only the parent, so each part has to be switched on here.
  for (Transform* part : _setup.destroyParticle->transform.Children()) part->gameObject.SetActive(true);
}

void CrossroadMonstersController::Update() {
  const float distance = transform.Position().z - _setup.playerCarTransform->Position().z;
  if (waitForAnimation) {
    // A delta of 0 must not start the routine: it takes the delta as its step, and with a step of
    // 0 the first loop would never end.
    if (distance >= kLeapDistance || Time::Delta() == 0.f) return;
    waitForAnimation = false;
    StartRoutine(SlowMotion());
  } else if (trackPlayer && distance < 0.f) {
    OnMonsterPassed();
  }
}

Routine CrossroadMonstersController::SlowMotion() {
  const float step = Time::Delta();
  _isInSlowMotion = true;
  Game::AudioHandler::PlayFearEmotion();
  HighwayTraficControler::FreezeTrafic();

  bool hasLeapt = false;
  // With a step of 0.03 the leap starts in the seventh pass, when `fall` reaches 0.21, and the
  // last pass sets a pace of 0.31. The way back starts at 0.3 and ends near 0.99, and
  // `EndSlowMotion` then sets exactly 1.
  for (float fall = 0.f; fall < kSlowing;) {
    SetPace(1.f - fall);
    fall += step;
    if (fall > kSlowingAtLeap && !std::exchange(hasLeapt, true)) {
      currentMonster->RunAppearAnimation({this, [this] { _setup.cameraController->ShakeCamera(kLandingShake); }});
    }
    co_await Seconds(step);
  }
  for (float rise = 0.f; rise < kSlowing; rise += step) {
    SetPace(1.f - kSlowing + rise);
    // Frames spent in a pause do not count towards the rise.
    do co_await NextFrame();
    while (IsPaused());
  }
  EndSlowMotion();
}

void CrossroadMonstersController::EndSlowMotion() {
  // The flag lets the restoring happen once, though both the routine and `OnDisable` may ask for
  // it.
  if (!std::exchange(_isInSlowMotion, false)) return;
  SetPace(1.f);
  HighwayTraficControler::UnfreezeTrafic();
}

void CrossroadMonstersController::OnMonsterPassed() {
  Log::Info("Monster passed");
  trackPlayer = false;
  CoinsManager::instance->GenerateCrossroadMonsterCoins(currentMonster->coinsBonus);
  CoinsManager::instance->AddSomeCoins(currentMonster->coinsBonus);
  DisableMonster();
}

void CrossroadMonstersController::OnMonsterHitted() {
  Log::Info("Monster hitted");
  trackPlayer = false;
  currentMonster->OnMonsterHitted();
  _setup.destroyParticle->SetActive(true);
  DeactivateColliders();
}

void CrossroadMonstersController::DisableMonster() {
  DeactivateColliders();
  currentMonster->gameObject.SetActive(false);
  HighwayController::instance->OnCrossroadMonsterPassed();
  // This comes last, and through `OnDisable` it also ends a slow motion that is still running.
  gameObject.SetActive(false);
}

void CrossroadMonstersController::ActivateColliders(bool left, bool central, bool right) {
  _setup.leftCollider->SetActive(left);
  _setup.centralCollider->SetActive(central);
  _setup.rightCollider->SetActive(right);
}

void CrossroadMonstersController::InitMonsterColliders(Line passableLine) {
  // For a passable left lane the arguments are false, true, true, so the centre and the right are
  // blocked.
  ActivateColliders(passableLine != Line::Left, passableLine != Line::Central, passableLine != Line::Right);
}
