/*
 * Remembers which car model is chosen for each car type and keeps the choice in a JSON file. Awake
 * loads the container, fills in names if it is fresh, and saves it back; after that GetOfType
 * reads it, and Use changes and saves it. The container must not be empty when Awake looks at its
 * first entry, so reading a file replaces the fresh entries only when it has others to put in.
 */
#include "game/shell/garage/car_save_controller.h"

#include "game/shell/garage/car_model.h"
#include "game/shell/progress/json_data.h"
#include "platform/json.h"

namespace ShopGarage {

using Container = CarSaveController::CarModelContainer;
using Entry = Container::CarModelParameter;

namespace {

constexpr char kFileName[] = "CarModelContainer";
constexpr char kEntriesKey[] = "CarModelParameters";
constexpr char kNameKey[] = "Name";
/// Saved files spell it with a Cyrillic first letter.
constexpr char kTypeKey[] = "\u0421arType";
/// Of the entries that are kept: the game writes one for each car type.
constexpr std::size_t kMostEntries = 64;
/// Of a car model's item name.
constexpr std::size_t kLongestName = 256;

}  // namespace

static void to_json(nlohmann::json& json, const Container& container) {
  for (const Entry& entry : container.CarModelParameters) {
    json[kEntriesKey].push_back({{kNameKey, entry.Name}, {kTypeKey, entry.CarType}});
  }
}

static void from_json(const nlohmann::json& json, Container& container) {
  // Anything else cannot be the container, and is set aside.
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "the chosen cars are no record", &json);
  const auto entries = json.find(kEntriesKey);
  // A list that is missing, null or empty leaves the container as it was.
  if (entries == json.end() || entries->empty()) return;
  std::vector<Entry> kept;
  std::size_t dropped = 0;
  for (const nlohmann::json& entry : *entries) {
    std::string name = entry.value(kNameKey, "");
    const auto type = Platform::Json::Value(entry, kTypeKey, CarController::CarType::Taxi);
    // The limits are checked entry by entry, so an overlong name takes up no place. Of 70 entries
    // with good names, the first 64 are kept and 6 dropped.
    if (kept.size() < kMostEntries && name.size() <= kLongestName) {
      kept.push_back({std::move(name), type});
    } else {
      ++dropped;
    }
  }
  // With none kept, the container stays fresh, as for an empty list.
  if (!kept.empty()) container.CarModelParameters = std::move(kept);
  if (dropped > 0) {
    Log::Error("{}/{}.json holds {} chosen cars beyond what a garage has, or with names far too long; they are dropped",
               JsonData::path(), kFileName, dropped);
  }
}

void CarSaveController::Awake() {
  _container = JsonData::LoadFile<Container>(JsonData::path(), kFileName);
  // An empty first name marks a fresh container. A type without a model among CarModels keeps the
  // name it has.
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
      // Name and type must both match. A stored name that fits no model falls through to the first
      // model of the type, or to none.
      if (model->ItemName == entry->Name && model->CarType == carType) return model;
    }
  }
  return FirstOfType(carType);
}

void CarSaveController::Use(const CarModel& model) {
  std::vector<Entry>& entries = _container.CarModelParameters;
  const auto entry = std::ranges::find(entries, model.CarType, &Entry::CarType);
  // Replacing the name of a known type keeps one entry for each, which matters as GetOfType reads
  // only the first it finds.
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
