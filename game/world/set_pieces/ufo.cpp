/*
 * Runs the saucer's visit as a chain of routines. `Appear` starts `Show`, which repeats rounds of
 * waiting for stolen things to arrive, changing lane and casting the ray, and then calls
 * `Disappear`. The routines never move the saucer themselves: they change `_xPosition`, and
 * `LateUpdate` carries it along with the car at that x. Each stolen thing stays in
 * `_currentStealingStuff` until it reports its arrival, and this list holds up the next round.
 * `Disappear` may also cut the show short, so it clears up the ray by itself before `Leave` hides
 * the object.
 */
#include "game/world/set_pieces/ufo.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/core/utility/utils.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/core_extensions.h"
#include "game/driving/utility/over_time.h"
#include "game/driving/utility/tags.h"
#include "game/world/highway/highway_controller.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "game/world/set_pieces/ufo_shadow.h"
#include "game/world/set_pieces/ufo_steal_stuff.h"

using namespace Game::CoreExtensions;

namespace {

constexpr char kRaySound[] = "alien_ray_sound";
constexpr float kBeamSeconds = 0.2f;
constexpr float kBeamHeight = 9.f;
constexpr float kBeamWidth = 6.f;
/// Half the side of the box that the ray steals from.
constexpr float kRayReach = 0.5f;
constexpr float kHoverSmoothSeconds = 0.1f;
/// How far it drifts ahead for each moving coefficient that it is faster than the car.
constexpr float kDrift = 5.f;

// After the first draw the lane changes every time and by one lane only: from either side it goes
// back to the centre, and from the centre to either side.
Line NextLine(std::optional<Line> last) {
  if (!last) return static_cast<Line>(Random::Range(0, 3));
  if (last != Line::Central) return Line::Central;
  return Prob50() ? Line::Left : Line::Right;
}

}  // namespace

// Members are initialised in the order of their declaration, so the two constants are read from
// `setup` before it is moved into `_setup`.
UFO::UFO(Setup setup)
    : appearedTime(setup.appearedTime), offsetFromPlayerCar(setup.offsetFromPlayerCar), _setup(std::move(setup)) {}

void UFO::Awake() {
  _NLOdeffaultLocalPos = _setup.animatorRef->transform.LocalPosition();
  _NLOdefaultRotation = _setup.animatorRef->transform.Rotation();
  _ufoStealStuffPool = PoolManager::GetPoolByName(PoolNames::kUfoStealStuff);
  _setup.sparksObject->SetActive(false);
  _setup.shadow->InitShadow();
}

void UFO::Update() {
  if (Input::KeyPressed(Key::J)) Disappear();
}

void UFO::LateUpdate() {
  const CarController& car = *_setup.carController;
  if (_updatePosition) {
    // The drift uses the difference found in the frame before. If the car drops from a coefficient
    // of 1 to 0.6, the difference of 0.4 puts the target 2 units further ahead, and it shrinks as
    // the saucer's own coefficient catches up.
    const Vec3 target = car.transform.TransformPoint(AddToZ(offsetFromPlayerCar, kDrift * _ufoCoefDelta));
    const Vec3 position = SmoothDamp(transform.Position(), target, _velocity, kHoverSmoothSeconds, Time::Delta());
    // The smoothed x is thrown away, so the car's steering does not pull the saucer out of its
    // lane.
    transform.SetPosition(SetX(position, _xPosition));
  }
  _ufoMovingCoef = MoveTowards(_ufoMovingCoef, car.MovingCoefficient(), _setup.axceleration * Time::Delta());
  _ufoCoefDelta = _ufoMovingCoef - car.MovingCoefficient();
  _setup.shadow->ShadowUpdate();
}

void UFO::Appear() {
  gameObject.SetActive(true);
  _show = StartRoutine(Show());
}

Routine UFO::Show() {
  _setup.animatorRef->transform.SetLocalPosition(_NLOdeffaultLocalPos);
  _setup.animatorRef->Play("Idle");
  Game::AudioHandler::PlayUFOAppearSound();
  Game::AudioHandler::PlayFearEmotion();
  _xPosition = HighwayTraficControler::instance->CentralLineX();
  _updatePosition = true;
  const float round = _setup.lineChangeTime + _setup.rayCastTime + _setup.rayActiveTime;
  // Only the three set times are counted, not the beam's stretching or the wait for stolen things.
  // With 10 seconds planned and rounds of 4, `planned` runs through 0, 4 and 8, which makes three
  // rounds. The three times must not all be 0, or the count would never advance.
  for (float planned = 0.f; planned < appearedTime; planned += round) {
    co_await WaitForStolenThings();
    co_await ChangeLine();
    co_await CastRay();
  }
  co_await WaitForStolenThings();
  if (_updatePosition) Disappear();
}

Routine UFO::WaitForStolenThings() {
  while (!_currentStealingStuff.empty()) co_await NextFrame();
}

Routine UFO::ChangeLine() {
  currentLineIndex = NextLine(currentLineIndex);
  const float x = HighwayTraficControler::instance->GetLineXPosition(*currentLineIndex);
  // The first draw may give the lane it already hovers in; then there is no sound and no wait.
  if (x == _xPosition) co_return;
  Game::AudioHandler::PlayUFOMovingSound();
  Tweens::Value(this, _xPosition, x, _setup.lineChangeTime, [this](float value) { _xPosition = value; });
  // This lasts as long as the tween, so the ray's own wait begins once the lane is reached.
  co_await Seconds(_setup.lineChangeTime);
}

Routine UFO::CastRay() {
  co_await Seconds(_setup.rayCastTime);
  _setup.rayLingtObject->SetActive(true);
  Lumo::AudioController::PlaySound(kRaySound, Lumo::StreamGroup::FX, 1.f, true);
  co_await StretchBeam(0.5f, 1.f, 0.f, kBeamWidth);
  _setup.sparksObject->SetActive(true);

  _alreadyStealedRandomStaff = false;
  const float interval = 1.f / _setup.coinsStealPerSeconds;
  // At 3 steals a second and 1.5 seconds of ray there are five passes, at about 0, 0.33, 0.67, 1
  // and 1.33, and the last wait carries the ray to about 1.67. The rate must be above 0.
  for (float timer = 0.f; timer < _setup.rayActiveTime; timer += interval) {
    StealWhatIsBelow();
    co_await Seconds(interval);
  }

  StopRay();
  co_await StretchBeam(1.f, 0.f, kBeamWidth, 1.f);
  _setup.rayLingtObject->SetActive(false);
}

Routine UFO::StretchBeam(float fromLength, float toLength, float fromWidth, float toWidth) {
  // The lambda outlives this call, so it takes the four numbers by copy.
  return OverTime(kBeamSeconds, [=, this](float progress) {
    const float width = Lerp(fromWidth, toWidth, progress);
    _setup.glowLineMaterial->textureScale = {1.f, Lerp(fromLength, toLength, progress)};
    _setup.glowLineObject->transform.SetLocalScale({width, kBeamHeight, width});
  });
}

void UFO::StopRay() const {
  _setup.sparksObject->SetActive(false);
  Lumo::AudioController::StopSound(kRaySound);
}

void UFO::StealWhatIsBelow() {
  const Vec3 car = _setup.carController->transform.Position();
  // The box is one unit high and stands on the car's own height, but its x and z are the saucer's.
  // A player in another lane is therefore out of its reach.
  const Vec3 centre = SetY(transform.Position(), car.y + kRayReach);
  for (const Ref<Collider> found : Physics::OverlapBox(centre, Vec3(kRayReach), kNoRotation, _setup.playerCarLayer)) {
    // Every pass that finds the player takes a coin. Of the other colliders, the first one that is
    // not a "BumperTrigger" uses up the ray's single try, even if the draw then fails.
    if (found->HasTag(Tags::kPlayer)) {
      Steal(car, true);
    } else if (found->gameObject.Name() != "BumperTrigger" && !std::exchange(_alreadyStealedRandomStaff, true) &&
               Random::Value() <= _setup.chanceToStealRandomStaff) {
      Steal(found->transform.Position(), false);
    }
  }
}

void UFO::Steal(Vec3 position, bool isItACoin) {
  const Ref<GameObject> object = _ufoStealStuffPool ? _ufoStealStuffPool->GetPooledObject(position, true) : nullptr;
  if (!object) return;
  const Ref<UFOStealStuff> stuff = object->Get<UFOStealStuff>();
  // It must be listed before it sets off, because its arrival removes it; the other way round, an
  // immediate arrival would leave an entry that `WaitForStolenThings` waits on for ever.
  _currentStealingStuff.push_back(stuff);
  stuff->MoveToUFO(*this, isItACoin, {this, [this, stuff] { std::erase(_currentStealingStuff, stuff); }});
}

void UFO::Disappear() {
  if (!_show) return;
  // The handle is emptied as the show stops, so a second call returns at the top. The show may
  // stop in the middle of `CastRay`, whose own clearing up then never runs, which is why the ray
  // is switched off below.
  std::exchange(_show, {}).Stop();
  StopRay();
  _setup.rayLingtObject->SetActive(false);
  // The next show may then begin in any of the lanes.
  currentLineIndex.reset();
  _setup.animatorRef->SetTrigger("Disappear");
  StartRoutine(Leave());
}

Routine UFO::Leave() {
  co_await Seconds(Lumo::Utils::GetClipLength(*_setup.animatorRef, "DisappearNew"));
  // Until here the saucer has kept up with the car while its leaving animation played.
  _updatePosition = false;
  HighwayController::instance->OnUFODisappeared();
  gameObject.SetActive(false);
  // The model goes back to its resting pose only when it is hidden, so the jump is not seen.
  _setup.animatorRef->transform.SetLocalPosition(_NLOdeffaultLocalPos).SetRotation(_NLOdefaultRotation);
}
