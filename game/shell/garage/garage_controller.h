#pragma once

#include "engine/scene/component.h"

namespace ShopGarage {

class CarModel;

/// Runs the garage.
class GarageController final : public Component {
 public:
  static inline Event<CarModel&> CarMadeAvailable;
};

}  // namespace ShopGarage
