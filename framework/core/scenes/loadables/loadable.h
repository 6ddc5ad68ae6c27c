#pragma once

#include <string>

#include "engine/time/routine.h"

namespace Lumo {

/// Work that a scene change waits for. Held by `std::shared_ptr`.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual std::string Identifier() const = 0;
  virtual bool IsDone() const = 0;
  /// From 0 to 1.
  virtual float Progress() const = 0;
  /// Shown in a toast unless it is empty.
  virtual std::string GetProgressBytesString() const = 0;
  /// The work. It is run again for as long as the loadable is not done; when it throws, the loadable is disposed of.
  virtual Routine GetEnumerator() = 0;
  /// Gives the work up; the loadable then counts as done.
  virtual void Dispose() = 0;
};

}  // namespace Lumo
