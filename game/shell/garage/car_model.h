#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/driving/car/car_controller.h"

class ParticleSystem;
class SpriteRenderer;

namespace ShopGarage {

struct CarParams {
  /// The car's thumbnail in the garage's strip.
  Sprite panelSprite;
};

/// One of the cars that can be chosen, in the garage and in the game.
class CarModel final : public Component {
 public:
  struct Setup {
    CarController::CarType CarType = CarController::CarType::Taxi;
    /// What the choice is stored as; unique in a scene.
    std::string ItemName;
  };
  /// What a car has only while it stands in the garage.
  struct Stand {
    ShopGarage::CarParams CarParams;
    Ref<SpriteRenderer> shadow;
    Ref<ParticleSystem> selectedParticles;
    /// What the camera glides to; the car itself when empty.
    Ref<Transform> target;
  };
  explicit CarModel(Setup setup) : CarType(setup.CarType), ItemName(std::move(setup.ItemName)) {}

  bool IsAvailable() const { return _isAvailable; }
  /// Selects the car too.
  void SetAvailable(const Action<>& callback);
  void Select() { ColourShadow(Colors::kGreen); }
  void Deselect() { ColourShadow(Colors::kBlack); }

  const CarController::CarType CarType;
  const std::string ItemName;
  Stand stand;

 private:
  void Awake() override;

  void ColourShadow(Color color);

  bool _isAvailable = false;
  Tween _shadowTween;
};

}  // namespace ShopGarage
