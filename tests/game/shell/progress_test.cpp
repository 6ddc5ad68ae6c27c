/*
 * Tests of the player's saved progress: missions, coins and the tutorial, kept in preferences, and
 * the car chosen for each type, kept in a JSON file of its own. The preference tests change a
 * value or write the file by hand, then reload, so that what is checked has come back from disk.
 * The car tests share a fixture whose Load builds a fresh garage, as a new scene would, so a
 * choice can pass from one garage to the next through the file alone. Log errors are captured, and
 * a test takes out those it expects before it checks that none are left.
 */
#include <gmock/gmock.h>

#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/progress/game_settings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "tests/support/log_capture.h"

namespace {

using CarType = CarController::CarType;
using ShopGarage::CarModel;
using ShopGarage::CarSaveController;
namespace Preferences = Platform::Preferences;

TEST(Progress, MissionsAreOfferedUntilCompletedAndThenTakeTurns) {
  // Taxi is marked done by writing its key directly, so the first mission on offer is Police and
  // FireFight follows.
  Preferences::SetInt("TaxiMissionIsCompleted", 1);
  for (const MissionType offered : {MissionType::Police, MissionType::FireFight}) {
    EXPECT_FALSE(GameSettings::AreAllMissionsCompleted());
    EXPECT_EQ(GameSettings::GetUncompletedMission().MissionType, offered);
    GameSettings::SetMissionCompleted(offered);
  }
  EXPECT_TRUE(GameSettings::AreAllMissionsCompleted());
  // With everything done the missions rotate in the order Police, Taxi, FireFight, and the fourth
  // round meets Police again. The one whose turn it is has index 0 each time, so moving forward
  // renumbers the queue.
  for (const MissionType next : {MissionType::Police, MissionType::Taxi, MissionType::FireFight, MissionType::Police}) {
    EXPECT_EQ(GameSettings::GetNextMission().MissionType, next);
    EXPECT_EQ(GameSettings::GetNextMission().QueueIndex, 0);
    GameSettings::MoveMissionsSequenceForward();
  }
}

TEST(Progress, EachChangeIsSavedAtOnceUnderItsKey) {
  const std::pair<const char*, void (*)()> kChanges[]{
      {"CoinsAmount", [] { GameSettings::SetCoinsAmount(1); }},
      {"TutorialMissionIsCompleted", [] { GameSettings::SetTutorialComplete(true); }},
      {"FireFightMissionIsCompleted", [] { GameSettings::SetMissionCompleted(MissionType::FireFight); }}};
  for (const auto& [key, change] : kChanges) {
    change();
    // Reloading replaces the values in memory with those in the file, so a setter that left its
    // change unsaved would fail here.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt(key), 1) << key;
  }
  // The tutorial's flag was set to true above, yet asking for it as a mission type still answers
  // false; only IsTutorialComplete reports it.
  EXPECT_FALSE(GameSettings::IsMissionOfTypeCompleted(MissionType::Tutorial));
}

TEST(Progress, ProgressWrittenInRealsIsKept) {
  // The same numbers written with a decimal point must still read as a whole amount and as a true
  // flag, or a player would lose coins and repeat the tutorial.
  Platform::Files::Write(Platform::Folders::Data() + "/preferences.json",
                         R"({"CoinsAmount": 230.0, "TutorialMissionIsCompleted": 1.0})");
  Preferences::Reload();
  EXPECT_EQ(GameSettings::GetCoinsAmount(), 230);
  EXPECT_TRUE(GameSettings::IsTutorialComplete());
}

class ChosenCars : public testing::Test {
 protected:
  /// As a scene does when it loads.
  static CarSaveController& Load() {
    GameObject& garage = GameObject::Create("Garage");
    std::vector<Ref<CarModel>> models;
    // The order matters, since tests pick cars by index: 0 is Cab, 1 Limo, 2 Patrol and 3 Pumper.
    // Taxi has two cars so that a choice can differ from the default, which is the first of its
    // type.
    for (const CarModel::Setup& car : {CarModel::Setup{CarType::Taxi, "Cab"},
                                       {CarType::Taxi, "Limo"},
                                       {CarType::Police, "Patrol"},
                                       {CarType::FireFight, "Pumper"}}) {
      models.emplace_back(garage.CreateChild(car.ItemName).Add<CarModel>(car));
    }
    return garage.Add<CarSaveController>(std::move(models));
  }

  const std::string path = Platform::Folders::Data() + "/CarModelContainer.json";
  LogCapture log;
};

TEST_F(ChosenCars, AChoiceReachesTheNextSceneThroughTheFile) {
  // The first letter of the key before the number is a Cyrillic С, not a Latin C. The same
  // spelling is needed in each record of these tests, because a Latin letter would make it a
  // different key.
  Platform::Files::Write(path, R"({"CarModelParameters": [{"Name": "Limo", "СarType": 0}]})");
  CarSaveController& garage = Load();
  EXPECT_EQ(garage.GetOfType(CarType::Taxi)->ItemName, "Limo");
  garage.Use(*garage.CarModels[0]);
  // Choosing a police car must leave the taxi choice alone; the next garage still finds Cab, and
  // the file holds a record of type 1, which is Police.
  garage.Use(*garage.CarModels[2]);
  EXPECT_EQ(Load().GetOfType(CarType::Taxi)->ItemName, "Cab");
  EXPECT_THAT(Platform::Files::Read(path).value(), testing::HasSubstr("\"СarType\": 1"));
}

TEST_F(ChosenCars, WhateverTheFileHoldsThereIsACarAndAChoiceCanBeSaved) {
  // The texts run from no content and broken JSON, through valid JSON of the wrong shape, to
  // records that name no usable car. Rocket is in no garage, and Pumper exists but is a fire
  // engine, so type 0 must not make it the taxi. In each case the first car of the type is used.
  for (const char* text :
       {"", "{\"CarModelPar", "null", "[1]", "{}", R"({"CarModelParameters": []})", R"({"CarModelParameters": [3]})",
        R"({"CarModelParameters": [{"Name": 4}]})", R"({"CarModelParameters": [{"Name": "Rocket", "СarType": 0}]})",
        R"({"CarModelParameters": [{"Name": "Pumper", "СarType": 0}]})"}) {
    Platform::Files::Write(path, text);
    CarSaveController& garage = Load();
    EXPECT_EQ(garage.GetOfType(CarType::Taxi)->ItemName, "Cab") << text;
    EXPECT_EQ(garage.GetOfType(CarType::Police)->ItemName, "Patrol") << text;
    // Limo is not the default, so finding it in the next garage proves that the bad file was
    // replaced by a readable one.
    garage.Use(*garage.CarModels[1]);
    EXPECT_EQ(Load().GetOfType(CarType::Taxi)->ItemName, "Limo") << text;
  }
}

TEST_F(ChosenCars, ACarTypeThatNoIntegerCanHoldSetsTheFileAside) {
  // Two numbers lie far outside the range of an int, one has a fraction, and 4294967296 is 2 to
  // the power 32, which cut down to 32 bits would become 0 and pass for a taxi.
  for (const char* type : {"1e300", "-1e300", "4294967296", "2.5"}) {
    // Doubled braces are how fmt writes a single one; the lone pair takes the number.
    const std::string text = fmt::format(R"({{"CarModelParameters": [{{"Name": "Limo", "СarType": {}}}]}})", type);
    Platform::Files::Write(path, text);
    CarSaveController& garage = Load();
    EXPECT_TRUE(log.TakeError(path + " is damaged")) << type;
    EXPECT_EQ(Platform::Files::Read(path + ".damaged"), text) << type;
    // These are the digits of the lowest 32-bit int, a common result of converting a number that
    // does not fit. Loading alone has already written a new file at the path, and they must not be
    // in it.
    EXPECT_THAT(Platform::Files::Read(path).value(), testing::Not(testing::HasSubstr("2147483648"))) << type;
    EXPECT_EQ(garage.GetOfType(CarType::Taxi)->ItemName, "Cab") << type;
    // Removed so that the next round can only find a copy that it made itself.
    Platform::Files::Remove(path + ".damaged");
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ChosenCars, AFileNestedFarDeeperThanAnyRecordIsSetAsideByName) {
  // The brackets balance, so the text is valid JSON and only its depth of 100,000 can be the
  // reason to refuse it.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  Platform::Files::Write(path, R"({"CarModelParameters": )" + deep + "}");
  CarSaveController& garage = Load();
  EXPECT_EQ(garage.GetOfType(CarType::Taxi)->ItemName, "Cab");
  EXPECT_TRUE(log.TakeError(path + " is damaged"));
  // The 24 are the 23 characters in front of the nested lists and the closing brace, so the copy
  // set aside has all 200,024 characters.
  EXPECT_EQ(Platform::Files::Read(path + ".damaged")->size(), deep.size() + 24);
}

TEST_F(ChosenCars, AListFarLongerThanAGarageIsBoundedByNameAndSavedSmall) {
  const auto records = [](std::size_t count, const std::string& record) {
    std::string text = R"({"CarModelParameters": [)" + record;
    // Counting starts at 1 because the first record is already in the text.
    for (std::size_t more = 1; more < count; ++more) text += ", " + record;
    return text + "]}";
  };
  const std::string overlong = R"({"Name": ")" + std::string(100'000, 'x') + R"(", "СarType": 0})";
  // Two lists have too many records, one of them without any names, and two have a name of 100,000
  // characters, once after a good record and once alone.
  for (const std::string& text : {records(50'000, "{}"), records(50'000, R"({"Name": "Limo", "СarType": 0})"),
                                  R"({"CarModelParameters": [{"Name": "Limo", "СarType": 0}, )" + overlong + "]}",
                                  R"({"CarModelParameters": [)" + overlong + "]}"}) {
    Platform::Files::Write(path, text);
    CarSaveController& garage = Load();
    EXPECT_TRUE(log.TakeError(path + " holds")) << text.size();
    // The input has at least 100,000 characters, so a size below 8192 shows that loading has
    // already rewritten the file.
    EXPECT_LT(Platform::Files::Read(path)->size(), 8192u) << text.size();
    EXPECT_EQ(Load().GetOfType(CarType::Police)->ItemName, "Patrol");
    garage.Use(*garage.CarModels[1]);
    EXPECT_EQ(Load().GetOfType(CarType::Taxi)->ItemName, "Limo");
    EXPECT_THAT(log.errors, testing::IsEmpty()) << "once saved, the file is the game's own";
  }
  // The container itself is sound but wrapped in a list, which counts as damage and not as excess,
  // hence the other message.
  Platform::Files::Write(path, "[" + records(1, "{}") + "]");
  EXPECT_EQ(Load().GetOfType(CarType::Taxi)->ItemName, "Cab");
  EXPECT_TRUE(log.TakeError(path + " is damaged")) << "a list is no container of chosen cars";
}

}  // namespace
