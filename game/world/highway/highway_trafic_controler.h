#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/world/highway/line.h"

class Pool;

/// Fills the highway with cars between two edges that ride with the player, at a rate that suits the player's speed.
class HighwayTraficControler final : public Component {
 public:
  struct Setup {
    float averageCreationTime = 3.f;
    /// The share of its interval by which an oncoming car is early or late.
    float randomless = 0.f;
    Ref<Transform> leftLineTransform;
    Ref<Transform> centralLineTransform;
    Ref<Transform> rightLineTransform;
    Ref<Transform> backEdgePosition;
    Ref<Transform> frontEdgePosition;
    /// Its children are the highway's cars.
    Ref<Transform> carsObjectsTransform;
    /// The pools are "Car0", "Car1" and so on.
    int carsCount = 17;
  };
  explicit HighwayTraficControler(Setup setup);

  static inline Ref<HighwayTraficControler> instance;

  static bool active() { return instance->isTraficControllerActive; }
  static void SetActive(bool active) { instance->isTraficControllerActive = active; }

  float LeftLineX() const { return GetLineXPosition(Line::Left); }
  float CentralLineX() const { return GetLineXPosition(Line::Central); }
  float RightLineX() const { return GetLineXPosition(Line::Right); }
  float GetLineXPosition(Line line) const;
  /// Where the lane's cars appear.
  Vec3 GetPosition(Line line) const;

  /// Switched off, but not at once, the cars on the road drive on until they reach an edge.
  void SetTraficEnableState(bool enableState, bool setStateImidiately);
  void TurnOffCars() { SetTraficEnableState(false, false); }
  void OnTraficControllerActiveChange();
  void StopTraficController();
  /// Nothing happens when the place is taken or no car is to be had.
  void GenerateCar(bool itIsCounterCar);
  /// The edges go along, so that no car finds itself beyond them before they have caught up with the player.
  void ShiftAllCarsOnZ(float delta);

  static void FreezeTrafic() { OnFreeze(); }
  static void UnfreezeTrafic() { OnUnfreeze(); }
  static inline Event<> OnFreeze;
  static inline Event<> OnUnfreeze;

  const Ref<Transform> backEdgePosition;
  const Ref<Transform> frontEdgePosition;
  bool isTraficControllerActive = false;

 private:
  void Awake() override;
  void Start() override { InitPools(); }

  void InitPools();
  void StartGenerators();
  Routine GeneratePassingCars();
  Routine GenerateOncomingCars();
  void SetCarsActive(bool active) const;

  Setup _setup;
  std::vector<Ref<Pool>> _carsToSpawnPools;
  bool _poolsInited = false;
  float _averageDistance = 0.f;
};
