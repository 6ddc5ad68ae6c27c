#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/shell/progress/mission.h"

namespace ShopGarage {
class CarSaveController;
}

// clang-format off
enum class CarName {
  Taxi1, Taxi2, Taxi3, Taxi4, Taxi5, Taxi6, Taxi7,
  PoliceCar1, PoliceCar2, PoliceCar3, PoliceCar4, PoliceCar5, PoliceCar6,
  FireTruck1, FireTruck2, FireTruck3, FireTruck4, FireTruck5,
};
// clang-format on

/// The member whose name is `itemName`, a car's name in the garage; none past the cars that a cut-scene knows.
std::optional<CarName> CarNameOf(std::string_view itemName);

/// One of the cars that a cut-scene can show, inactive until it is chosen.
class CutsceneAppropriateCar final : public Component {
 public:
  explicit CutsceneAppropriateCar(::CarName carName) : _carName(carName) {}

  /// The member's name, which is the car's name in the garage.
  std::string CarName() const;

 private:
  ::CarName _carName;
};

/// At its start, activates the car that the player chose for its mission and then deactivates its own object, which
/// therefore must not carry the cars.
class CutsceneAppropriateCarActivator : public Component {
 public:
  struct Setup {
    Ref<ShopGarage::CarSaveController> carSaveController;
    MissionType missionType = MissionType::None;
    std::vector<Ref<CutsceneAppropriateCar>> cutsceneAppropriateCars;
    /// A hint that is shown with a taxi until the tutorial is done. A cut-scene may have none.
    Ref<GameObject> arrowGObj;
  };
  explicit CutsceneAppropriateCarActivator(Setup setup) : _setup(std::move(setup)) {}

  void SetMissionType(MissionType type) { _setup.missionType = type; }

 private:
  void Start() override;

  Setup _setup;
};

/// Until the tutorial is done, its waking makes the tutorial the buffered mission.
class TaxiAppropriateCarActivator final : public CutsceneAppropriateCarActivator {
 public:
  using CutsceneAppropriateCarActivator::CutsceneAppropriateCarActivator;

 private:
  void Awake() override;
};

/// Plays the audio source on its object unless the cut-scenes' group is muted.
class CutSceneAudioSource final : public Component {
 public:
  void PlaySource();
};
