#pragma once

#include "engine/scene/object.h"

namespace Lumo {

/// A listener that is not owned. When it is an engine object its end is noticed; any other must be taken out of its
/// list before it is freed.
template <class Interface>
class Observer {
 public:
  explicit Observer(Interface& listener) : _listener(&listener), _object(listener), _isObject(_object) {}

  /// Null when it is gone.
  Interface* Get() const { return !_isObject || _object ? _listener : nullptr; }

 private:
  Interface* _listener;
  Ref<Interface> _object;
  bool _isObject;
};

}  // namespace Lumo
