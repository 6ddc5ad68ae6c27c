/*
 * Drives a simulated player through the garage scene and checks the tour, the arrows, the car
 * strip, the camera, the figures beside the cars and the padlock. The fixture starts at the main
 * menu, and a test then buffers a mission type and loads the garage, which shows the cars of that
 * service. Tests read the result from the live controller, the scene's objects and the stored
 * preferences. The waits matter, because the controller has no current car just after the scene
 * has loaded.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include <ranges>

#include "content/garage/padlock.h"
#include "content/models/cars/cars.h"
#include "engine/animation/skeleton_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pixmap.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "framework/services/audio/audio_controller_base.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/garage/car_strip.h"
#include "game/shell/garage/garage_controller.h"
#include "game/shell/scenes/mission_announcer.h"
#include "game/shell/scenes/scene_loader.h"
#include "platform/preferences.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/screens.h"

namespace {

using namespace ShopGarage;
using ShopGarage::UI::ButtonPanelCarItem;

class Garage : public testing::Test {
 protected:
  Garage() {
    ArriveAt(child, "MainMenu");
    child.Wait(6.f);
  }

  // The mission type is buffered before the switch, so that the garage finds it when it loads. On
  // return the scene is there, but a current car may not be; callers wait for one, or for the
  // whole garage, before they use it.
  void Enter(MissionType mission) {
    BufferMissionType(mission);
    Lumo::SceneLoader::SwitchToScene(Lumo::Scenes::ShopGarage);
    child.WaitForScene("ShopGarage");
  }

  // Dereferences the instance unchecked, so it may be called only while the garage is loaded. The
  // camera test checks the pointer itself, because its frame hook also runs outside the garage.
  static GarageController& Controller() { return *GarageController::Instance; }
  static bool IsUsable(const char* arrow) { return Player::Find(arrow)->Get<NavigationButton>()->IsInteractable(); }
  static std::string Saved(CarController::CarType type) {
    return FindComponent<CarSaveController>()->GetOfType(type)->ItemName;
  }

  // Counts the entries of the content table by their type, so the expected length of the strip
  // follows the content when cars are added.
  static std::size_t CountOf(CarController::CarType type) {
    return static_cast<std::size_t>(std::ranges::count(Content::Cars::Garage(), type, &Content::Cars::GarageCar::type));
  }

  // The initialiser runs before the body of the constructor, so ArriveAt can already use the
  // player there.
  Player child{{}};
};

// The mark for the fire service is already set when the first car becomes current, not at the end
// of the tour, and each service has its own mark.
TEST_F(Garage, TheFirstVisitToursTheServicesCarsAndIgnoresSwipes) {
  Enter(MissionType::FireFight);
  child.WaitUntil("the mission is announced", [] { return bool(Controller().CurrentCar()); });
  EXPECT_EQ(Platform::Preferences::GetInt("FireGarageFirst"), 1);
  EXPECT_EQ(Platform::Preferences::GetInt("TaxiGarageFirst"), 0);
  std::vector<std::string> visited;
  // Added when a car is already current, so the list starts with the next one, FireTruck2, and
  // closes with the return to FireTruck1.
  Controller().Focused.Add([&visited](CarModel& car) { visited.push_back(car.ItemName); });

  child.Wait(1.f);
  // Swipes while the tour is running. Had the swipe moved the focus, the list of visited cars
  // below would have another order or an extra entry.
  child.Swipe(Player::At(0.6f, 0.5f), Player::At(0.3f, 0.5f));
  WaitForGarage(child);
  EXPECT_THAT(visited, testing::ElementsAre("FireTruck2", "FireTruck3", "FireTruck4", "FireTruck5", "FireTruck1"));
  EXPECT_EQ(Saved(CarController::CarType::FireFight), "FireTruck1");
}

TEST_F(Garage, TheArrowsStopAtTheEndsOfTheServicesCarsAndOtherChoicesStay) {
  Enter(MissionType::Police);
  WaitForGarage(child);
  EXPECT_FALSE(IsUsable("Previous"));
  // Calls the controller directly, past the arrow that cannot be used, to show that the controller
  // itself also stops at the first car.
  Controller().FocusOnPrevious();
  EXPECT_EQ(Controller().CurrentCar()->ItemName, "PoliceCar1");

  // Five steps lead from PoliceCar1 to PoliceCar6; the other five press against the end and must
  // change nothing.
  for (int step = 0; step < 10; ++step) Controller().FocusOnNext();
  EXPECT_TRUE(IsUsable("Previous"));
  EXPECT_FALSE(IsUsable("Next"));
  EXPECT_EQ(Saved(CarController::CarType::Police), "PoliceCar6");
  EXPECT_EQ(Saved(CarController::CarType::Taxi), "Taxi1");
  EXPECT_EQ(Saved(CarController::CarType::FireFight), "FireTruck1");
}

// Without a mission the garage shows the taxis.
TEST_F(Garage, TheStripAndTheShadowsFollowTheChoiceAfterTheTourToo) {
  Enter(MissionType::None);
  ChooseCar(child, "Taxi3");
  child.Wait(1.1f);

  const auto items = FindComponents<ButtonPanelCarItem>();
  ASSERT_EQ(items.size(), CountOf(CarController::CarType::Taxi));
  for (const Ref<ButtonPanelCarItem> item : items) {
    const bool isChosen = item->Car()->ItemName == "Taxi3";
    EXPECT_EQ(item->IsSelected(), isChosen);
    EXPECT_FLOAT_EQ(item->transform.LocalScale().x, isChosen ? 1.2f : 1.f);
  }
  // The strip is in the order of the cars, so index 2 is the chosen Taxi3 with the green shadow
  // and index 1 is its neighbour with the plain black one.
  EXPECT_EQ(items[1]->Car()->stand.shadow->color, Colors::kBlack);
  EXPECT_EQ(items[2]->Car()->stand.shadow->color, Colors::kGreen);

  // A clear corner and an opaque centre show that the thumbnail holds a cut-out car, neither an
  // empty picture nor a filled rectangle.
  const Pixmap thumbnail = items[0]->Car()->stand.CarParams.panelSprite.texture->Pixels();
  EXPECT_EQ(thumbnail.At(0, 0).a, 0.f);
  EXPECT_EQ(thumbnail.At(thumbnail.width / 2, thumbnail.height / 2).a, 1.f);
}

TEST_F(Garage, ALaterVisitBringsInTheTaxisOneByOneTheSavedOneLarger) {
  // Has to be stored before the garage loads; it makes this visit count as a later one, which has
  // no tour.
  Platform::Preferences::SetInt("TaxiGarageFirst", 1);
  Enter(MissionType::Tutorial);
  child.WaitUntil("the mission is announced", [] { return bool(Controller().CurrentCar()); });
  const auto items = FindComponents<ButtonPanelCarItem>();
  ASSERT_EQ(items.size(), CountOf(CarController::CarType::Taxi));
  const auto scaleOf = [&items](std::size_t index) { return items[index]->transform.LocalScale().x; };
  // After a tenth of a second the first item has begun to grow while the second and the last are
  // still at zero, so they come in one after another.
  child.Wait(0.1f);
  EXPECT_GT(scaleOf(0), 0.f);
  EXPECT_EQ(scaleOf(1), 0.f);
  EXPECT_EQ(scaleOf(items.size() - 1), 0.f);

  child.Wait(1.8f);
  EXPECT_TRUE(Player::CanTap("Play")) << "no tour";
  for (std::size_t index = 0; index < items.size(); ++index) {
    EXPECT_FLOAT_EQ(scaleOf(index), items[index]->Car() == Controller().CurrentCar() ? 1.1f : 1.f) << index;
  }
}

TEST_F(Garage, TheCameraOpensOnTheSavedCarWithoutSweepingInFromAnother) {
  Enter(MissionType::Police);
  ChooseCar(child, "PoliceCar4");
  Lumo::SceneLoader::SwitchToScene(Lumo::Scenes::MainMenu);
  child.WaitForScene("MainMenu");

  std::vector<Vec3> places;
  // Registered after the return to the menu, so the places of the first visit are not in the list.
  // It records from the first frame that has both a garage and a camera, which is where a sweep
  // would show.
  child.EveryFrame([&places] {
    if (GarageController::Instance && Camera::Main()) places.push_back(Camera::Main()->transform.Position());
    return true;
  });
  Enter(MissionType::Police);
  WaitForGarage(child);
  child.Wait(2.f);
  ASSERT_EQ(Controller().CurrentCar()->ItemName, "PoliceCar4");
  // The place after two quiet seconds is the measure: no recorded frame may lie 0.1 units or more
  // from it.
  const Vec3 rest = Camera::Main()->transform.Position();
  // The maximum of an empty range is undefined, and an empty list would also mean that the hook
  // saw nothing.
  ASSERT_FALSE(places.empty());
  EXPECT_LT(std::ranges::max(places | std::views::transform([rest](Vec3 place) { return Distance(place, rest); })),
            0.1f);
}

// Pairs the mission that opens a hall with the type of the cars in it, as the two are separate
// enums.
struct Hall {
  MissionType mission;
  CarController::CarType cars;
};

class EveryHall : public Garage, public testing::WithParamInterface<Hall> {};

TEST_P(EveryHall, TheArrowsLeaveTheFigureBesideEachCarInViewOnEveryScreen) {
  Enter(GetParam().mission);
  WaitForGarage(child);
  // The screens have the shapes 4:3, 16:9 and 20:9, so both a narrow and a very wide view are
  // tried.
  for (const Platform::PixelSize screen : {Platform::PixelSize{1024, 768}, {1280, 720}, {1600, 720}}) {
    child.Resize(screen);
    for (const Ref<CarModel> car : Controller().GetAllCarsOfType(GetParam().cars)) {
      Controller().OnFocused(*car, true);
      child.Wait(2.f);
      std::vector<Ref<SkeletonRenderer>> figures = FindComponents<SkeletonRenderer>();
      // Keeps the admirers within 4.5 units of the car along x. One that stands 5 units away
      // belongs to another car and is dropped, and exactly one must be left.
      std::erase_if(figures, [&car](Ref<SkeletonRenderer> figure) {
        return figure->gameObject.Name() != "Admirer" ||
               std::abs(figure->transform.Position().x - car->transform.Position().x) > 4.5f;
      });
      ASSERT_EQ(figures.size(), 1u) << car->ItemName;
      const Rect seen = OnScreen(*figures.front());
      const std::string where =
          fmt::format("{} at {}x{}, the figure at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", car->ItemName, screen.width,
                      screen.height, seen.position.x, seen.position.y, seen.Max().x, seen.Max().y);
      EXPECT_TRUE(seen.position.x >= 0.f && seen.Max().x <= Screen::Size().x) << where;
      for (const char* arrow : {"Previous", "Next"}) {
        EXPECT_FALSE(Overlap(seen, OnScreen(*Player::Find(arrow)))) << arrow << " covers the figure by " << where;
      }
    }
  }
}

// The empty first argument leaves the test names without a prefix; the halls are told apart by
// their index, 0 to 2.
INSTANTIATE_TEST_SUITE_P(, EveryHall,
                         testing::Values(Hall{MissionType::Taxi, CarController::CarType::Taxi},
                                         Hall{MissionType::Police, CarController::CarType::Police},
                                         Hall{MissionType::FireFight, CarController::CarType::FireFight}));

TEST_F(Garage, APadlockSoundsGlowsBurstsAndTidiesUp) {
  Enter(MissionType::Taxi);
  WaitForGarage(child);
  EXPECT_FALSE(Player::Find("Padlock")) << "the garage puts its own away";

  LockController& lock = Content::AddPadlock(*Controller().CurrentCar());
  const Ref<Transform> piece = lock.transform.Find("Pieces/Piece");
  const Ref<MeshRenderer> renderer = piece->gameObject.Get<MeshRenderer>();
  const Vec3 home = piece->LocalPosition();
  const float ringHeight = lock.transform.Find("Base/Ring")->LocalPosition().y;
  lock.AnimateExplosion();
  child.Wait(0.3f);
  // A second call during the opening must not start it again: the ring ends 0.5 above its first
  // height, not higher.
  lock.AnimateExplosion();
  child.Wait(0.4f);
  EXPECT_TRUE(Lumo::Audio::AudioControllerBase::IsSoundPlaying("unlock"));
  EXPECT_FLOAT_EQ(lock.transform.Find("Base/Ring")->LocalPosition().y, ringHeight + 0.5f);

  // By now 1.9 seconds have passed since the first call: the base is gone, while the pieces are in
  // flight and glowing.
  child.Wait(1.2f);
  EXPECT_FALSE(Player::Find("Padlock/Base"));
  EXPECT_GT(Length(piece->LocalPosition() - home), 0.3f);
  EXPECT_GT(renderer->material->emission.r, 0.3f);

  // Once the burst is over the piece is hidden, back at its exact starting place and without glow.
  child.Wait(5.f);
  EXPECT_FALSE(piece->gameObject.ActiveInHierarchy());
  EXPECT_EQ(piece->LocalPosition(), home);
  EXPECT_EQ(renderer->material->emission, Colors::kBlack);
}

TEST_F(Garage, APadlockWithoutItsPartsNamesTheFirstThatIsMissingAndNeverOpens) {
  child.ExpectError("Assign lock ring!");
  child.ExpectError("Assign car model!");
  GameObject& padlock = GameObject::Create("Padlock");
  // The setup names the base alone, so the ring and the car model are unset when the explosion is
  // asked for. Both messages are announced beforehand, and the padlock must end up switched off.
  padlock.Add<LockController>(LockController::Setup{.lockBase = padlock.transform}).AnimateExplosion();
  child.WaitFrames(2);
  EXPECT_FALSE(padlock.ActiveSelf());
  child.Finish();
}

}  // namespace
