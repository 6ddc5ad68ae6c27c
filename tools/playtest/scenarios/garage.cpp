/*
 * Chooses cars in the garage by swipe, thumbnail and buttons, and checks that the car in focus is
 * the one that is driven afterwards. Both runs go from the game to the garage and back, and the
 * second relies on the choice that the first one saved.
 */
#include "game/driving/car/car_controller.h"
#include "game/shell/garage/garage_controller.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/screens.h"

namespace {

using ShopGarage::CarModel;
using ShopGarage::GarageController;

void ExpectInFocus(Player& child, const std::string& name) {
  child.Expect(GarageController::Instance->CurrentCar()->ItemName == name, name + " is in focus");
}

void ExpectToDrive(Player& child, const std::string& name) {
  // The model may be missing while the scene is still being built, so null means to go on waiting.
  const auto isDriven = [&name] {
    const Ref<CarModel> model = CarController::instance->gameObject.GetInChildren<CarModel>();
    return model && model->ItemName == name;
  };
  child.WaitUntil("the child drives " + name, isDriven, 5.f);
  child.Shot("driving-" + name);
}

void GoToGarage(Player& child) {
  // The adverts' layer needs a few seconds before the game is left.
  child.Wait(6.f);
  ChooseMission(child, MissionType::Taxi);
}

void ChoosesBySwipe(Player& child) {
  ArriveAt(child, "MainMenu");
  child.Shot("menu");
  PressPlay(child);
  ExpectToDrive(child, "Taxi1");
  GoToGarage(child);
  // The tour is recognised by Play being out of reach; in the second run the same button must be
  // free at once.
  child.Expect(!Player::CanTap("Play"), "the first visit begins with a tour");
  LookInEveryShape(child, "tour");

  ChooseCar(child, "Taxi7");
  // This swipe to the left is expected to leave the focus on Taxi7.
  child.Swipe(Player::At(0.5f, 0.55f), Player::At(0.2f, 0.55f));
  ExpectInFocus(child, "Taxi7");
  ChooseCar(child, "Taxi5");
  child.Wait(1.f);
  LookInEveryShape(child, "chosen", {.main = {"Play"}});
  LeaveGarage(child);
  ExpectToDrive(child, "Taxi5");
}

void FindsItAgain(Player& child) {
  PressPlay(child);
  ExpectToDrive(child, "Taxi5");
  GoToGarage(child);
  child.Expect(Player::CanTap("Play"), "there is no second tour");
  ExpectInFocus(child, "Taxi5");

  child.Tap("Next");
  ExpectInFocus(child, "Taxi6");
  // Of the thumbnails, the first is the one that is tapped.
  child.Tap("Thumbnail(Clone)");
  ExpectInFocus(child, "Taxi1");
  // Two steps on and one back lead from Taxi1 over Taxi2 and Taxi3 to Taxi2, which tries Previous
  // as well as Next.
  child.Tap("Next");
  child.Tap("Next");
  child.Tap("Previous");
  LeaveGarage(child);
  ExpectToDrive(child, "Taxi2");
}

const Scenario garage("garage", {{.prepare = SkipTutorial, .play = ChoosesBySwipe}, {.play = FindsItAgain}});

}  // namespace
