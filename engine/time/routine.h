#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// A piece of work that waits and goes on: a coroutine for `Component::StartRoutine`, or for another routine to await.
/// Nothing runs until then. Take its parameters by value, and never make a capturing lambda a routine.
///
/// It may await `NextFrame()`, `Seconds(s)`, `RealSeconds(s)`, `EndOfFrame()`, `PhysicsStep()`, `Until(condition)`,
/// `While(condition)`, another `Routine`, a `RoutineHandle`, a `Tween` and a `SceneOperation`.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  /// A routine with nothing to do.
  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(_frame); }

  // A nested routine begins at once, and its caller goes on in the step in which it ends.
  bool await_ready() const { return !_frame || _frame.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    _frame.promise().caller = caller;
    return _frame;
  }
  void await_resume() const {
    if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
  }

 private:
  friend struct RoutineRun;
  using Frame = std::coroutine_handle<promise_type>;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };

  explicit Wait(Kind kind, float seconds = 0.f) : _kind(kind), _seconds(seconds) {}
  explicit Wait(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}

  bool await_ready() const { return _kind == Kind::Condition && _condition(); }
  void await_suspend(std::coroutine_handle<> frame) const;
  void await_resume() const {}

 private:
  Kind _kind;
  float _seconds = 0.f;
  std::function<bool()> _condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
/// Scaled time; at least a frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Goes on after the contacts of the next physics step.
inline Wait PhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
/// Tested at once, then every frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
Wait While(std::function<bool()> condition);

struct RoutineRun;

/// A started routine. Awaiting it waits until the routine has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

  bool IsRunning() const;
  /// Harmless on an empty or ended one. A routine that stops itself still runs up to its next wait.
  void Stop() const;

  /// Whether the handle was ever given a routine, ended or not.
  explicit operator bool() const { return _run != nullptr; }
  Wait operator co_await() const;

 private:
  std::shared_ptr<RoutineRun> _run;
};
