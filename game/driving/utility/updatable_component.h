#pragma once

/// A component that its owning character sets up once and then updates, in frames of the character's choosing.
class IUpdatableComponent {
 public:
  virtual void InitComponent() = 0;
  virtual void UpdateComponent() = 0;

 protected:
  ~IUpdatableComponent() = default;
};
