#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/scene/object.h"

/// A callback that can be compared and that goes quiet when its owner is destroyed.
///
///     Action<int> method{this, &CoinsManager::AddSomeCoins};   // equal to every other made from the same two
///     Action<> lambda{this, [this] { Hide(); }};               // equal only to its own copies
///     Action<> function{&Preferences::Save};
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  /// A function, or a lambda that captures only values and handles.
  template <class Function>
  requires(!std::same_as<Function, Action> && std::invocable<Function&, Args...>) Action(Function function) {
    if constexpr (std::is_pointer_v<Function>) {
      if (!function) return;
      Identify(nullptr, function);
    }
    Store(std::move(function));
    if constexpr (!std::is_pointer_v<Function>) _target = _call.get();
  }

  /// A lambda that is not called once `owner` is gone.
  template <std::invocable<Args...> Function>
  requires(!std::is_member_pointer_v<Function>) Action(Ref<const Object> owner, Function function)
      : Action(std::move(function)) {
    _owner = owner.Id();
    _isOwned = true;
  }

  /// A method. A target that is no `Object` must outlive the action.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Action(T* target, Method method) {
    if constexpr (std::is_base_of_v<Object, T>) {
      _owner = target->Id();
      _isOwned = true;
      Identify(static_cast<const Object*>(target), method);
    } else {
      Identify(target, method);
    }
    Store([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
  }

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Action(Ref<T> target, Method method) : Action(&*target, method) {}

  /// A method of a shared target, which the action keeps alive.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Action(std::shared_ptr<T> target, Method method) {
    Identify(target.get(), method);
    Store([target = std::move(target), method](Args... args) { ((*target).*method)(std::forward<Args>(args)...); });
  }

  /// Does nothing when the action is empty or its owner is gone.
  void operator()(Args... args) const {
    if (!_call || IsOrphaned()) return;
    const auto call = _call;  // The callee may overwrite this very action.
    (*call)(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return _call != nullptr; }
  /// Whether it had an owner that has since been destroyed.
  bool IsOrphaned() const { return _isOwned && !_owner.Find(); }
  /// The type of what is called, for tracing.
  const std::type_info& Type() const { return _call ? _call->target_type() : typeid(void); }

  bool operator==(const Action& other) const {
    return _target == other._target && _function == other._function && _owner == other._owner;
  }

 private:
  template <class Function>
  void Store(Function function) {
    _call = std::make_shared<const std::function<void(Args...)>>(std::move(function));
  }

  template <class Pointer>
  void Identify(const void* target, Pointer function) {
    static_assert(sizeof function <= sizeof _function);
    _target = target;
    std::memcpy(_function.data(), &function, sizeof function);
  }

  std::shared_ptr<const std::function<void(Args...)>> _call;
  const void* _target = nullptr;
  std::array<std::uintptr_t, 2> _function{};
  ObjectId _owner;
  bool _isOwned = false;
};

/// Writes the error line for the exception being handled. Call it only from a `catch` block.
void LogCurrentException(const std::type_info& origin);

/// Runs one callback for the engine: whatever it throws is logged, and the frame goes on.
template <class Function>
void Guarded(const std::type_info& origin, Function&& function) {
  try {
    function();
  } catch (...) {
    LogCurrentException(origin);
  }
}
