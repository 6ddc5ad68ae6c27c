#pragma once

/// Anything that a car picks up by touching a collider tagged "Item".
class IPickable {
 public:
  /// `pickedByPlayer` is false when something else clears the item away.
  virtual void PickUp(bool pickedByPlayer) = 0;

 protected:
  ~IPickable() = default;
};
