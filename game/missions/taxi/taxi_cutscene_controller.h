#pragma once

#include "engine/scene/component.h"
#include "game/missions/taxi/taxi_character.h"

class CarController;

/// Directs the two moments in which the taxi stands still for its passenger: it clears the display and the streets,
/// lets the passenger act, and brings everything back.
class TaxiCutsceneController final : public Component {
 public:
  explicit TaxiCutsceneController(Ref<CarController> carController) : _carController(carController) {}

  static inline Ref<TaxiCutsceneController> instance;

  void SetTaxiCharacter(Ref<TaxiCharacter> characterToSet) { _taxiCharacter = characterToSet; }
  /// The get-in, or else the get-out.
  void StartCutscene(bool takeAPassanger);
  void OnCharacterSat();
  /// Fades over to the mission-complete panel.
  void OnCharacterGetOut();

  void DevStartCutscene(bool takeAPassanger, TaxiCharacter::CharacterType type);
  void DevGetInCarScene(TaxiCharacter::CharacterType type) { _taxiCharacter->DevEnterCar(type); }

  static inline Event<> OnStartPlayCutScene;
  /// Never raised in play: the passenger does not call back.
  static inline Event<> OnFinishPlayCutScene;

 private:
  void Awake() override { instance = this; }

  bool IsOnHighway() const;
  void GetOutOfCarScene();
  void ReturnToDriving();

  Ref<CarController> _carController;
  Ref<TaxiCharacter> _taxiCharacter;
};
