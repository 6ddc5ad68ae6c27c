#pragma once

#include "engine/scene/component.h"

/// A place beside the highway's lanes where the taxi stops for its passenger. Its trigger is off unless it is armed.
class PassengerSeatZone final : public Component {
 public:
  /// The trigger must be on the zone's own object.
  explicit PassengerSeatZone(Ref<Collider> boxColliderRef) : _boxColliderRef(boxColliderRef) {}

  /// The zone that woke last.
  static inline Ref<PassengerSeatZone> instance;

  /// Arms the zone, for a pick-up or else a drop-off, until the player's car first touches it.
  void WaitForPlayer(bool seatPassenger);
  static void DisableAllZones();

 private:
  void Awake() override { instance = this; }
  void OnTriggerEnter(Collider& other) override;

  Ref<Collider> _boxColliderRef;
  bool _seatPassenger = false;
};
