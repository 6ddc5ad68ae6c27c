#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

class Object;

/// Names one object for good: a slot of the object table and which of its tenants is meant.
struct ObjectId {
  /// Takes a slot for an object that is made later.
  static ObjectId Reserve();

  /// The object, or null when it is gone or not made yet.
  Object* Find() const { return table[slot].generation == generation ? table[slot].object : nullptr; }
  bool operator==(const ObjectId&) const = default;

  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

 private:
  friend class Object;
  struct Slot {
    Object* object;
    std::uint32_t generation;
    std::uint32_t nextFree;
  };
  static Slot vacant;
  static Slot* table;
};

/// Anything that can be held by a `Ref` or own a callback. Main thread only.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Retire(); }

  ObjectId Id() const { return _id; }
  /// Never 0, and never the same for two objects of one run.
  int InstanceId() const { return _serial; }

 protected:
  Object() : Object(ObjectId{}) {}
  /// Moves into a reserved slot, or a fresh one when `reserved` is empty.
  explicit Object(ObjectId reserved);

  /// From now on every handle to the object reads as empty.
  void Retire();

 private:
  ObjectId _id;
  int _serial;
};

/// Thrown on the use of an empty handle. The engine logs it and abandons the callback that it came from.
class EmptyHandleError : public std::logic_error {
 public:
  [[noreturn]] static void Throw(const std::type_info& type);
  using std::logic_error::logic_error;
};

/// A type's name as it is written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

/// A weak handle, which reads as empty once its object is destroyed. `T` is an `Object`, or an interface that objects
/// implement, and may be incomplete where the handle is only stored.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) {
    if (const auto* base = dynamic_cast<const Object*>(object)) _id = base->Id();
  }
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Ref(Ref<Derived> other) : _id(other.Id()) {}

  /// A handle to a component that `GameObject::AddAs` makes later, for parts of a scene that refer to each other.
  static Ref Reserve() {
    Ref reserved;
    reserved._id = ObjectId::Reserve();
    return reserved;
  }

  /// Null when empty. The pointer is good until the end of the frame.
  T* Get() const {
    static_assert(sizeof(T) > 0);
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(_id.Find());
    } else {
      return dynamic_cast<T*>(_id.Find());
    }
  }

  T& operator*() const {
    T* object = Get();
    if (!object) EmptyHandleError::Throw(typeid(T));
    return *object;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return _id.Find() != nullptr; }

  /// Empty when the object is of another kind.
  template <class Other>
  Ref<Other> As() const {
    return dynamic_cast<Other*>(_id.Find());
  }

  ObjectId Id() const { return _id; }

  /// All empty handles are equal.
  friend bool operator==(Ref a, Ref b) { return a._id.Find() == b._id.Find(); }

 private:
  ObjectId _id;
};
