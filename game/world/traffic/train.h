#pragma once

#include "game/world/traffic/vehicle.h"

namespace Wexo::Traffic {

/// The front part of a train, or one of its carriages. A train occupies a section from the moment its front part enters
/// until its last carriage has left.
class Train final : public Vehicle {
 public:
  explicit Train(Setup setup, int carriages = 2) : Vehicle(std::move(setup)), carriageCount(carriages) {}

  /// Couples new carriages, in place of those of an earlier use.
  void Initialize(NavSection& navSection, NavConnection& destination) override;
  void RegisterVehicle(NavSection& section, bool isAdd) override;

  /// How many this part pulls.
  const int carriageCount;

 private:
  void OnTriggerEnter(Collider& other) override;

  bool IsFront() const { return _carriageIndex == 0; }
  bool IsLast() const { return _carriageIndex == _maxCarriages; }

  Ref<Train> _mEngine = this;
  int _carriageIndex = 0;
  int _maxCarriages = carriageCount;
  std::vector<Ref<GameObject>> _carriages;
};

}  // namespace Wexo::Traffic
