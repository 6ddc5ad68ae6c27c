/*
 * Plays a padlock's opening, from closed ring to scattered pieces. `AnimateExplosion` starts the
 * tweens of base and ring and leaves the sound, the glow and the burst to a routine that runs
 * beside them; the burst then sets timers that let the pieces fall, sink and vanish. This happens
 * once per closing, as `_ready` is cleared at the start and set again by `Refresh`. The material
 * is swapped along the way: shared when cold, the padlock's own while it glows.
 */
#include "game/shell/garage/lock_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "framework/services/audio/audio_controller_base.h"
#include "game/shell/garage/car_model.h"

namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kRingLift = 0.5f;
constexpr float kRingTurnDegrees = 160.f;
constexpr float kRingTurnSeconds = 1.2f;
/// Before the sound, and again after it.
constexpr float kPauseSeconds = 0.6f;
constexpr float kHeatingSeconds = 0.4f;
constexpr float kHeatingRate = 0.3f;
constexpr float kCoolingSeconds = 1.5f;
constexpr float kCoolingRate = 0.08f;

// Counted from the burst.
constexpr float kFallSeconds = 0.25f;
constexpr float kSinkSeconds = 3.5f;
constexpr float kVanishSeconds = 5.f;

}  // namespace

bool LockController::HasAllParts() const {
  const char* complaint = !_setup.lockBase       ? "Assign lock base!"
                          : !_setup.lockRing     ? "Assign lock ring!"
                          : !_setup.piecesHolder ? "Assign lock pieces holder!"
                          : !_setup.lockMaterial ? "Assign lock material!"
                                                 : nullptr;
  if (complaint) Log::Error("{}", complaint);
  return !complaint;
}

void LockController::Awake() {
  if (!HasAllParts()) return;
  _animator = gameObject.Get<Animator>();
  if (!_sharedMaterial) _sharedMaterial = MakeMaterial(*_setup.lockMaterial);
  // A copy of its own, since the glow is written into it and must not show on other padlocks.
  _setup.lockMaterial = MakeMaterial(*_setup.lockMaterial);

  _ringPlace = Place(*_setup.lockRing);
  for (const Transform* piece : _setup.piecesHolder->Children()) {
    _pieces.push_back({piece->gameObject.Get<Rigidbody>(), Place(*piece)});
    _renderers.push_back(piece->gameObject.Get<MeshRenderer>());
    piece->gameObject.SetActive(true);
  }
  _renderers.push_back(_setup.lockRing->gameObject.Get<MeshRenderer>());
  _renderers.push_back(_setup.lockBase->gameObject.Get<MeshRenderer>());
  Wear(_sharedMaterial);
  Refresh();
}

void LockController::Start() {
  if (_setup.model) return;
  Log::Error("Assign car model!");
  gameObject.SetActive(false);
}

void LockController::Wear(const MaterialPtr& material) {
  for (const Ref<MeshRenderer> renderer : _renderers) renderer->material = material;
}

void LockController::Refresh() {
  _setup.lockBase->gameObject.SetActive(true);
  _setup.piecesHolder->gameObject.SetActive(false);
  _ringPlace.PutBack(*_setup.lockRing);
  _animator->SetEnabled(true);
  _animator->Play("Idle");
  _ready = true;
}

void LockController::AnimateExplosion() {
  if (!std::exchange(_ready, false)) return;
  // An animator left on could keep driving the parts that the tweens move.
  _animator->SetEnabled(false);
  Transform& base = *_setup.lockBase;
  Transform& ring = *_setup.lockRing;
  Tweens::LocalMove(base, kZero, kSettleSeconds).SetEase(Ease::InOutSine);
  Tweens::LocalRotate(base, kZero, kSettleSeconds).SetEase(Ease::InOutSine);
  Tweens::LocalMoveY(ring, ring.LocalPosition().y + kRingLift, kSettleSeconds).SetEase(Ease::OutSine);
  const auto turnRing = [ring = Ref(ring), closed = ring.LocalRotation()](float progress) {
    // Quick at first, then slowing: halfway through, the root of 0.75 gives 0.87, about 139 of the
    // 160 degrees. The tween itself stays linear so that this curve is the only easing.
    const float circularOut = std::sqrt(progress * (2.f - progress));
    ring->SetLocalRotation(closed * AngleAxis(kRingTurnDegrees * circularOut, kUp));
  };
  Tweens::Value(ring, 0.f, 1.f, kRingTurnSeconds, turnRing).SetDelay(kSettleSeconds).SetEase(Ease::Linear);
  StartRoutine(Open());
}

// The sound comes at about 0.6 s, the heat at 1.2 s and the burst at 1.6 s, just before the ring's
// turn ends at 1.7 s.
Routine LockController::Open() {
  const Color cold = _sharedMaterial->emission;
  Lumo::Audio::AudioHandler sound = Lumo::Audio::AudioControllerBase::Play(_setup.unlockSound);
  co_await Seconds(kPauseSeconds);
  sound.Start();
  co_await Seconds(kPauseSeconds);

  Wear(_setup.lockMaterial);
  co_await ShiftGlow(_setup.heatColor, kHeatingSeconds, kHeatingRate);
  Burst();
  co_await ShiftGlow(cold, kCoolingSeconds, kCoolingRate);
  Wear(_sharedMaterial);
}

Routine LockController::ShiftGlow(Color goal, float seconds, float rate) {
  for (float time = Time::Delta(); time < seconds; time += Time::Delta()) {
    Color& glow = _setup.lockMaterial->emission;
    glow = Lerp(glow, goal, time * rate);
    co_await NextFrame();
  }
}

void LockController::Burst() {
  _setup.lockBase->gameObject.SetActive(false);
  _setup.piecesHolder->gameObject.SetActive(true);
  for (const Piece& piece : _pieces) {
    // A kinematic body ignores forces, so this comes before the explosion.
    piece.body->SetKinematic(false);
    piece.body->SetUseGravity(false);
    piece.body->SetSolid(true);
    piece.body->AddExplosionForce(_setup.explosionForce, transform.Position(), _setup.explosionRadius);
  }
  Invoke({this, &LockController::EnableGravity}, kFallSeconds);
  // Without collisions the pieces, by now under gravity, drop through whatever they lie on for 1.5
  // s before they are hidden.
  Invoke({this, &LockController::DisableCollisions}, kSinkSeconds);
  Invoke({this, &LockController::DisableParts}, kVanishSeconds);
}

void LockController::EnableGravity() {
  for (const Piece& piece : _pieces) piece.body->SetUseGravity(true);
}

void LockController::DisableCollisions() {
  for (const Piece& piece : _pieces) piece.body->SetSolid(false);
}

// Kinematic first, so that physics lets go of the pieces before they return to their places, whole
// for another burst.
void LockController::DisableParts() {
  for (const Piece& piece : _pieces) {
    piece.body->SetKinematic(true);
    piece.place.PutBack(piece.body->transform);
  }
  _setup.piecesHolder->gameObject.SetActive(false);
}
