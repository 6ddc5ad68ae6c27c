#pragma once

#include "engine/math/vector.h"

/// Anything that a car picks up by touching a collider tagged "Item".
class IPickable {
 public:
  /// `pickedByPlayer` is false when something else clears the item away.
  virtual void PickUp(bool pickedByPlayer) = 0;

 protected:
  ~IPickable() = default;
};

/// Clears away every item within 5 units of the point along each axis, to make room for something else.
void ClearItemsAround(Vec3 point);
