#include <unistd.h>

#include <chrono>
#include <memory>

#include "framework/core/utility/utils.h"
#include "framework/engagement/ads/ads_manager.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/garage/garage_controller.h"
#include "game/shell/progress/game_settings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

using CarType = CarController::CarType;
using ShopGarage::CarSaveController;
using ShopGarage::GarageController;

constexpr int kRidesPerRun = 3;
constexpr std::array kMissions = {MissionType::Taxi, MissionType::Police, MissionType::FireFight};
constexpr std::array<std::pair<CarType, std::string_view>, 3> kCarTypes{
    {{CarType::Taxi, "Taxi"}, {CarType::Police, "Police"}, {CarType::FireFight, "FireFight"}}};

/// Where a run that ends well leaves what it reached, for the next to hold against what it finds.
std::string NotePath() { return Platform::Folders::Cache() + "/reached"; }

/// Prints each part of the progress as the run first learns it ("found") and each time it changes ("reached"), with
/// the time on the machine's steady clock, which every process shares, so that whoever kills the run can hold what
/// the next one finds against it. It looks after every frame for as long as the child plays.
class ProgressReport {
 public:
  static std::shared_ptr<const ProgressReport> Start(Player& child) {
    fmt::print("progress: pid {}\n", getpid());
    const auto report = std::make_shared<ProgressReport>();
    report->Look();
    child.EveryFrame([report] {
      report->Look();
      return true;
    });
    return report;
  }

  ProgressReport() { GarageController::CarMadeAvailable.Add({this, &ProgressReport::CarsMayHaveChanged}); }
  ~ProgressReport() {
    GarageController::CarMadeAvailable.Remove({this, &ProgressReport::CarsMayHaveChanged});
    if (_garage) _garage->Focused.Remove({this, &ProgressReport::CarsMayHaveChanged});
  }
  ProgressReport(const ProgressReport&) = delete;
  ProgressReport& operator=(const ProgressReport&) = delete;

  /// What the run holds now, a part on each line.
  std::string Lines() const {
    std::string lines;
    for (const auto& [part, value] : _known) lines += fmt::format("{} {}\n", part, value);
    return lines;
  }

 private:
  void Look() {
    Tell("coins", std::to_string(GameSettings::GetCoinsAmount()));
    for (const MissionType mission : kMissions) {
      Tell("completed." + Lumo::Utils::NameOf(mission), GameSettings::IsMissionOfTypeCompleted(mission) ? "1" : "0");
    }
    // Each scene with cars reads the chosen ones anew. Only the garage changes them, as it raises one of the events
    // that its play button may answer by saving. Asking for them logs, so that is done only then.
    if (GarageController::Instance && GarageController::Instance != _garage) {
      _garage = GarageController::Instance;
      _garage->Focused.Add({this, &ProgressReport::CarsMayHaveChanged});
    }
    if (!_cars) _carsMayHaveChanged = static_cast<bool>(_cars = FindComponent<CarSaveController>());
    if (!std::exchange(_carsMayHaveChanged, false)) return;
    for (const auto& [type, name] : kCarTypes) {
      if (const Ref<ShopGarage::CarModel> car = _cars->GetOfType(type))
        Tell(fmt::format("car.{}", name), car->ItemName);
    }
  }

  void CarsMayHaveChanged(ShopGarage::CarModel&) { _carsMayHaveChanged = true; }

  void Tell(const std::string& part, const std::string& value) {
    const auto [held, isNew] = _known.try_emplace(part, value);
    if (!isNew && held->second == value) return;
    held->second = value;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    fmt::print("progress: {} {} {} {}\n", isNew ? "found" : "reached", part, value,
               std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  }

  std::map<std::string, std::string> _known;
  Ref<CarSaveController> _cars;
  Ref<GarageController> _garage;
  bool _carsMayHaveChanged = false;
};

/// In the garage, the taxi after the one in focus, or the first after the last.
void ChooseNextTaxi(Player& child) {
  WaitForGarage(child);
  const GarageController& garage = *GarageController::Instance;
  const GarageController::Cars taxis = garage.GetAllCarsOfType(CarType::Taxi);
  const auto focused = std::ranges::find(taxis, garage.CurrentCar()) - taxis.begin();
  ChooseCar(child, taxis[(focused + 1) % taxis.size()]->ItemName);
}

/// Rides in a new taxi each time, which earns coins and completes the taxi mission.
void KeepsPlaying(Player& child) {
  const std::shared_ptr<const ProgressReport> report = ProgressReport::Start(child);
  EnterGame(child);
  if (const auto note = Platform::Files::Read(NotePath())) {
    Platform::Files::Remove(NotePath());
    child.Expect(report->Lines() == *note, "the run finds all that the one before reached");
  }
  for (int ride = 0; ride < kRidesPerRun; ++ride) {
    child.WaitUntil("the application has settled", Lumo::AdsManager::Current);
    ChooseMission(child, MissionType::Taxi);
    ChooseNextTaxi(child);
    LeaveGarage(child);
    RideTaxi(child);
    CloseResult(child);
    ExpectNextOffer(child);
  }
  Platform::Files::Write(NotePath(), report->Lines());
}

const Scenario saving("saving",
                      {{.prepare = StayInCity, .play = KeepsPlaying}, {.prepare = StayInCity, .play = KeepsPlaying}});

}  // namespace
