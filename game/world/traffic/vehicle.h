#pragma once

#include "engine/scene/component.h"

namespace Wexo {

/// A vehicle of the city's traffic.
class Vehicle final : public Component {
 public:
  bool IsCrashed() const { return _isCrashed; }
  void HitVehicle(Vec3 /*collision*/) { _isCrashed = true; }

 private:
  bool _isCrashed = false;
};

}  // namespace Wexo
