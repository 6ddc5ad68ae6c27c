/*
 * These functions play the way from the main menu into the game and through the garage, with taps
 * and swipes. Each waits for its screen before the first touch and, where it changes scene, ends
 * through ArriveAt, so that calls can follow one another directly.
 */
#include "tools/playtest/skills/menu.h"

#include "game/shell/garage/car_model.h"
#include "game/shell/garage/garage_controller.h"
#include "tools/playtest/skills/missions.h"

using ShopGarage::CarModel;
using ShopGarage::GarageController;

void PressPlay(Player& child) {
  child.WaitForScene("MainMenu");
  child.Tap("Play");
  ArriveAt(child, "Game");
}

void WaitForGarage(Player& child) {
  ArriveAt(child, "ShopGarage");
  child.WaitUntil("the garage lets the child choose",
                  [] { return GarageController::Instance->CurrentCar() && Player::CanTap("Play"); });
}

void ChooseCar(Player& child, std::string_view name) {
  WaitForGarage(child);
  const Ref<GarageController> garage = GarageController::Instance;
  // Only cars of the current car's type are searched, so a name of another type is not found.
  const GarageController::Cars cars = garage->GetAllCarsOfType(garage->CurrentCar()->CarType);
  const auto wanted = std::ranges::find(cars, name, [](Ref<CarModel> car) { return std::string_view(car->ItemName); });
  child.Expect(wanted != cars.end(), fmt::format("the garage shows {}", name));

  // The sign gives the direction: from index 3 to index 1 it is -2, so two swipes run rightwards,
  // from 0.5 to 0.7 of the width.
  const auto steps = wanted - std::ranges::find(cars, garage->CurrentCar());
  for (auto swipes = std::abs(steps); swipes > 0; --swipes) {
    child.Swipe(Player::At(0.5f, 0.55f), Player::At(steps > 0 ? 0.3f : 0.7f, 0.55f));
    child.Wait(0.3f);
  }
  child.Expect(garage->CurrentCar() == *wanted, fmt::format("the swipes lead to {}", name));
}

void LeaveGarage(Player& child) {
  WaitForGarage(child);
  child.Tap("Play");
  ArriveAt(child, "Game");
}
