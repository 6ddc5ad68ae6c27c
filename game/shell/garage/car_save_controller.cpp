#include "game/shell/garage/car_save_controller.h"

#include "game/shell/garage/car_model.h"
#include "game/shell/progress/json_data.h"

namespace ShopGarage {

using Container = CarSaveController::CarModelContainer;
using Entry = Container::CarModelParameter;

namespace {

constexpr char kFileName[] = "CarModelContainer";
constexpr char kEntriesKey[] = "CarModelParameters";
constexpr char kNameKey[] = "Name";
/// Saved files spell it with a Cyrillic first letter.
constexpr char kTypeKey[] = "\u0421arType";

}  // namespace

static void to_json(nlohmann::json& json, const Container& container) {
  for (const Entry& entry : container.CarModelParameters) {
    json[kEntriesKey].push_back({{kNameKey, entry.Name}, {kTypeKey, entry.CarType}});
  }
}

static void from_json(const nlohmann::json& json, Container& container) {
  const auto entries = json.find(kEntriesKey);
  if (entries == json.end() || entries->empty()) return;
  container.CarModelParameters.clear();
  for (const nlohmann::json& entry : *entries) {
    container.CarModelParameters.push_back(
        {entry.value(kNameKey, ""), entry.value(kTypeKey, CarController::CarType::Taxi)});
  }
}

void CarSaveController::Awake() {
  _container = JsonData::LoadFile<Container>(JsonData::path(), kFileName);
  if (_container.CarModelParameters.front().Name.empty()) {
    for (Entry& entry : _container.CarModelParameters) {
      if (const Ref<CarModel> model = FirstOfType(entry.CarType)) entry.Name = model->ItemName;
    }
  }
  Save();
}

Ref<CarModel> CarSaveController::GetOfType(CarController::CarType carType) const {
  const auto entry = std::ranges::find(_container.CarModelParameters, carType, &Entry::CarType);
  if (entry != _container.CarModelParameters.end()) {
    Log::Info("{}", entry->Name);
    for (const Ref<CarModel> model : CarModels) {
      if (model->ItemName == entry->Name && model->CarType == carType) return model;
    }
  }
  return FirstOfType(carType);
}

void CarSaveController::Use(const CarModel& model) {
  std::vector<Entry>& entries = _container.CarModelParameters;
  const auto entry = std::ranges::find(entries, model.CarType, &Entry::CarType);
  if (entry == entries.end()) {
    entries.push_back({model.ItemName, model.CarType});
  } else {
    entry->Name = model.ItemName;
  }
  Save();
}

void CarSaveController::Save() const { JsonData::Save(JsonData::path(), kFileName, _container); }

Ref<CarModel> CarSaveController::FirstOfType(CarController::CarType carType) const {
  const auto found = std::ranges::find(CarModels, carType, [](Ref<CarModel> model) { return model->CarType; });
  return found == CarModels.end() ? nullptr : *found;
}

}  // namespace ShopGarage
