/*
 * Drives a traffic vehicle along the section graph, from its start through crashes to its return.
 * Triggers at road connections move it from one section to the next, and while its follower is on,
 * each update looks ahead to decide whether it must stop. A hit turns the follower off and plays a
 * tween sequence that borrows a second material. Initialize and Deactivate undo the crash, and
 * OnDisable the section entries, so that the object can be used again.
 */
#include "game/world/traffic/vehicle.h"

#include "engine/render/mesh_renderer.h"
#include "game/driving/utility/core_extensions.h"
#include "game/driving/utility/tags.h"
#include "game/world/traffic/graph/nav_section.h"
#include "game/world/traffic/lane_follower.h"

namespace Wexo {

using Traffic::NavConnection;
using Traffic::NavSection;

namespace {

constexpr float kUnseenSeconds = 2.f;
constexpr float kCrashStepSeconds = 1.f;
constexpr float kCrashAlpha = 0.2f;
constexpr float kCrashScale = 0.8f;
constexpr float kCrashHeight = 3.f;
/// The size of the probe that finds the boxes around the front.
constexpr Vec3 kFrontPoint{0.01f};

bool IsObstacle(const Collider& collider) { return collider.HasTag(Tags::kGib) || collider.HasTag(Tags::kUnit); }

/// With a quintic ease-out.
Tween Hop(Transform& body, float fromHeight, float toHeight) {
  const auto place = [&body, fromHeight, toHeight](float progress) {
    // At half progress only a thirty-second of the way is left, so nearly all the movement falls
    // in the first half.
    const float height = Lerp(toHeight, fromHeight, std::pow(1.f - progress, 5.f));
    body.SetPosition(Game::CoreExtensions::SetY(body.Position(), height));
  };
  return Tweens::Value(body, 0.f, 1.f, kCrashStepSeconds, place).SetEase(Ease::Linear);
}

}  // namespace

void Vehicle::Initialize(NavSection& navSection, NavConnection& destination) {
  UndoCrash();
  _isCrashed = _blocked = false;
  // Must be on before HeadFor, which gives a disabled follower no destination.
  Follower().SetEnabled(true);
  Follower().ResetPath();
  EnterSection(navSection);
  HeadFor(destination);
}

// Keeps its own list in step with the section's, because OnDisable withdraws only from the
// sections that it finds there.
void Vehicle::RegisterVehicle(NavSection& section, bool isAdd) {
  section.RegisterVehicle(*this, isAdd);
  if (isAdd) {
    _occupiedSections.emplace_back(section);
  } else if (const auto left = std::ranges::find(_occupiedSections, Ref(section)); left != _occupiedSections.end()) {
    _occupiedSections.erase(left);
  }
}

void Vehicle::EnterSection(NavSection& section) {
  Follower().speed = speed = GetAgentSpeedFromKPH(std::min(section.speedLimit(), maxSpeed()));
  _currentNavSection = section;
  RegisterVehicle(section, true);
}

void Vehicle::HeadFor(Ref<NavConnection> connection) {
  _currentOutConnection = connection;
  if (connection && Follower().Enabled()) {
    Follower().SetDestination(connection->transform.Position(), connection->transform.Forward());
  }
}

void Vehicle::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tags::kRoadConnection) && _currentNavSection) {
    const NavConnection& connection = *other.gameObject.Get<NavConnection>();
    // A connection of the section it is already in changes nothing. Otherwise it leaves the old
    // section first, since EnterSection overwrites _currentNavSection.
    if (connection.navSection != _currentNavSection) {
      RegisterVehicle(*_currentNavSection, false);
      EnterSection(*connection.navSection);
      HeadFor(connection.GetOutConnection());
    }
  }
  Agent::OnTriggerEnter(other);
}

void Vehicle::Update() {
  // After a hit the follower is off, so the _blocked that HitVehicle set stands until the next
  // Initialize.
  if (Follower().Enabled()) _blocked = IsBlocked();
  // SpinWheels divides by the speed, so zero must not reach it.
  if (!CheckStop() && speed != 0.f) SpinWheels();
  Agent::Update();
}

bool Vehicle::IsBlocked() const {
  if (_isCrashed) return true;
  const std::optional<RayHit> hit =
      Physics::Raycast({_setup.front->Position(), transform.Forward()}, blockedDistance, _setup.blockingLayers);
  return (hit && IsObstacle(*hit->collider)) || IsFrontInsideKeptOut();
}

bool Vehicle::IsFrontInsideKeptOut() const { return IsKeptOut(_setup.front->Position(), kFrontPoint); }

bool Vehicle::IsKeptOut(Vec3 centre, Vec3 halfExtents) const {
  // A keep-out layer counts only if it is a blocking layer too; by default there is none, and the
  // query is skipped.
  const LayerMask layers = _setup.keepOutLayers & _setup.blockingLayers;
  if (layers == 0) return false;
  const auto keepsOut = [this](Ref<Collider> box) { return IsObstacle(*box) && !box->transform.IsChildOf(transform); };
  return std::ranges::any_of(Physics::OverlapBox(centre, halfExtents, transform.Rotation(), layers), keepsOut);
}

bool Vehicle::WouldLandInKeptOut(float ground) const {
  const Ref<BoxCollider> body = gameObject.Get<BoxCollider>();
  if (!body) return false;
  const Vec3 landing = Game::CoreExtensions::SetY(transform.Position(), ground);
  // The collider's centre is in local space, so it is turned with the vehicle; the overlap query
  // wants half the size.
  return IsKeptOut(landing + transform.Rotation() * body->Centre(), body->Size() / 2.f);
}

void Vehicle::SpinWheels() {
  _rotationWheelsTime += Time::Delta();
  float turn = _rotationWheelsTime / speed * _setup.wheelSpeedMultiplier;
  if (turn >= 1.f) turn = _rotationWheelsTime = 0.f;
  for (const Ref<Transform> wheel : _setup.wheelTransforms) wheel->SetLocalEulerAngles({360.f * turn, 0.f, 0.f});
}

void Vehicle::VisibleHandler_OnBecameVisibleEvent() {
  Agent::VisibleHandler_OnBecameVisibleEvent();
  _ieDeactivate.Stop();
}

void Vehicle::VisibleHandler_OnBecameInVisibleEvent() {
  Agent::VisibleHandler_OnBecameInVisibleEvent();
  _ieDeactivate.Stop();
  _ieDeactivate = StartRoutine(DeactivateUnseen());
}

Routine Vehicle::DeactivateUnseen() {
  co_await Seconds(kUnseenSeconds);
  Deactivate();
}

void Vehicle::Deactivate() {
  UndoCrash();
  Agent::Deactivate();
}

// Withdraws from each section directly, not through RegisterVehicle: the front part of a train
// with carriages ignores removals there, as it is not the last.
void Vehicle::OnDisable() {
  Agent::OnDisable();
  // A section that went on listing it would never spawn again.
  for (const Ref<NavSection> section : std::exchange(_occupiedSections, {})) {
    if (section) section->RegisterVehicle(*this, false);
  }
  _currentNavSection = nullptr;
}

void Vehicle::HitVehicle(Vec3 /*collision*/) {
  if (std::exchange(_isCrashed, true)) return;
  _sequence.Kill();
  _blocked = true;
  Follower().SetEnabled(false);
  // Compares with the place of the previous hit, which may date from an earlier use, and stores
  // the new one in the same step.
  if (Approximately(std::exchange(_lastHitPos, transform.Position()), transform.Position())) Deactivate();
  PlayCrash();
}

void Vehicle::PlayCrash() {
  _defaultMaterial = std::exchange(_setup.carMesh->material, _setup.tempMat);
  const auto fade = [this](float from, float to) {
    return Tweens::Value(this, from, to, kCrashStepSeconds, [this](float alpha) { _setup.tempMat->color.a = alpha; });
  };
  _setup.tempMat->color.a = 1.f;
  const Vec3 scale = transform.LocalScale();
  const float ground = transform.Position().y;
  // Joined steps run alongside the one appended before them. In the first second it shrinks to
  // 0.8, rises by 3 and fades to 0.2; in the second it hangs there, and the landing is tested at
  // the end; in the third it falls; in the fourth it grows back and fades in.
  _sequence = Tweens::NewSequence()
                  .Append(Tweens::Scale(transform, scale * kCrashScale, kCrashStepSeconds).SetEase(Ease::OutElastic))
                  .Join(Hop(transform, ground, ground + kCrashHeight))
                  .Join(fade(1.f, kCrashAlpha))
                  .AppendInterval(kCrashStepSeconds)
                  // Rather than come down inside the player's car, which may have moved under it, it goes while faint.
                  .AppendCallback({this,
                                   [this, ground] {
                                     if (WouldLandInKeptOut(ground)) Deactivate();
                                   }})
                  .Append(Hop(transform, ground + kCrashHeight, ground))
                  .Append(Tweens::Scale(transform, scale, kCrashStepSeconds).SetEase(Ease::Linear))
                  .Join(fade(kCrashAlpha, 1.f))
                  .AppendCallback({this, &Vehicle::RestoreMaterial});
  _sequence.SetTarget(this);
}

void Vehicle::UndoCrash() {
  // Killed first, since a tween still running would go on changing the scale and the alpha.
  _sequence.Kill();
  RestoreMaterial();
  transform.SetLocalScale(1.f);
}

void Vehicle::RestoreMaterial() {
  // Empty until the first crash, so that undoing one that never happened leaves the mesh alone.
  if (_defaultMaterial) _setup.carMesh->material = *_defaultMaterial;
}

}  // namespace Wexo
