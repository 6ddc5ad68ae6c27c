#pragma once

#include <vector>

#include "engine/scene/component.h"

class FireWindow;
class Road;

/// A house that can burn. It offers itself to the rescue when its scene starts, unless its shares could leave no
/// window for an animal: that is an error.
class HouseWithFire final : public Component {
 public:
  struct Setup {
    /// Shares of the windows. Each rescue draws its own from within 0.1 of them.
    float persentsOfFire = 0.f;
    float persentsOfAnimals = 0.f;
    std::vector<Ref<FireWindow>> windowsList;
    Ref<Road> houseRoad;
    Ref<Transform> cameraPosition;
    Ref<Transform> carPosition;
    Ref<GameObject> smokeParticlesObjects;
  };
  explicit HouseWithFire(Setup setup);

  /// Sets it on fire, with at least one fire and one animal.
  void Init();
  void DisableSmoke() { _setup.smokeParticlesObjects->SetActive(false); }
  void OnAnimalSaved();
  void OnFireExtinguished();
  void ResetHouse();

  // Those that are left.
  int FiresAmount() const { return _currentFiresAmount; }
  int AnimalsAmount() const { return _animalsAmount; }

  const std::vector<Ref<FireWindow>> windowsList;
  const Ref<Road> houseRoad;
  const Ref<Transform> cameraPosition;
  const Ref<Transform> carPosition;
  /// After each fire but the last.
  Event<float /*shareStillBurning*/> OnFireProgressChanged;

 private:
  void Start() override;

  /// At least one.
  int WindowsFor(float share) const;

  Setup _setup;
  /// The windows that the set-up has not yet given a fire or an animal.
  std::vector<Ref<FireWindow>> _windowsListCopy;
  int _startFiresAmount = 0;
  int _currentFiresAmount = 0;
  int _animalsAmount = 0;
};
