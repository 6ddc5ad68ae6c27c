#pragma once

#include <array>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "platform/log.h"

class Collider;

/// One behaviour of an object. Made only by `GameObject::Add`; its constructor may use `gameObject` and `transform`,
/// but should leave other objects to `Awake`.
class Component : public Object {
 public:
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return _isLive; }
  /// Whether `Destroy` was called on it or on its object. It can still be called until the end of the frame.
  bool IsDoomed() const { return _isDoomed; }

  /// Runs the routine up to its first wait. It ends for good when the object is deactivated or the component destroyed;
  /// disabling the component leaves it running. On an inactive object nothing runs and the handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Timed calls, in scaled seconds. Unlike routines they go on while the object is inactive.
  void Invoke(Action<> action, float delay);
  void InvokeRepeating(Action<> action, float delay, float period);
  void CancelInvoke(const Action<>& action);
  void CancelInvoke();

  // The engine calls what follows. An override never calls the version in this class.

  /// Once, when the object is first active, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first of the steps below.
  virtual void Start() {}
  /// Every physics step, before its contacts.
  virtual void FixedUpdate() { Skip(Step::Fixed); }
  virtual void Update() { Skip(Step::Update); }
  /// After the tweens: where animators, figures, particles and cut-scenes advance.
  virtual void Animate() { Skip(Step::Animate); }
  virtual void LateUpdate() { Skip(Step::Late); }
  /// After the late updates: the place for immediate-mode overlay calls.
  virtual void OnOverlay() { Skip(Step::Overlay); }
  virtual void OnDisable() {}
  /// Only for a component that has woken. Handles to everything destroyed with it still work.
  virtual void OnDestroy() {}

  // These reach disabled components too.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// A pointer was pressed on this object's collider.
  virtual void OnPointerPick() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// This object got another parent. It reaches components that have not woken too.
  virtual void OnParentChanged() {}
  /// See `Transform::ReportMoves`. It may only take a note: the hierarchy is in the middle of a change.
  virtual void OnMoved() {}

  GameObject& gameObject;
  Transform& transform;

 protected:
  Component();

 private:
  friend class GameObject;
  friend class World;

  enum class Step { Fixed, Update, Animate, Late, Overlay };
  static constexpr std::size_t kStepCount = 5;
  static constexpr int kUnlisted = -1;
  static constexpr int kUnwanted = -2;

  /// Takes a component that does not override a step out of that step's list for good.
  void Skip(Step step);
  /// Wakes, enables or disables the component, whichever its state calls for.
  void Reconcile();

  std::vector<RoutineHandle> _routines;
  std::array<int, kStepCount> _stepSlots{kUnlisted, kUnlisted, kUnlisted, kUnlisted, kUnlisted};
  bool _enabled = true;
  bool _isAwake = false;
  bool _isLive = false;
  bool _isStarted = false;
  bool _isDoomed = false;
};
