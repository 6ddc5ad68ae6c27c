#include "content/game/builders.h"
#include "content/models/cars/cars.h"
#include "content/models/kit/kit.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/scenery/endless_pulsator.h"
#include "game/driving/scenery/floating_object.h"
#include "game/missions/flow/cutscene_cars.h"

namespace Content {

namespace {

constexpr float kCarArrowHeight = 4.3f;
constexpr float kJunctionArrowHeight = 2.6f;

/// Two long, lying flat and pointing along +z, with a white rim.
Model Arrow(Color paint) {
  const Outline outline = Outlines::Rounded({{0.f, 1.1f},
                                             {0.95f, -0.02f},
                                             {0.38f, -0.02f},
                                             {0.38f, -0.9f},
                                             {-0.38f, -0.9f},
                                             {-0.38f, -0.02f},
                                             {-0.95f, -0.02f}},
                                            0.16f);
  const Model rim = Extrusion(outline, 0.26f, Palette::kWhite, 0.06f).Scaled({1.2f, 1.16f, 1.f});
  return (rim + Extrusion(outline, 0.42f, paint, 0.08f)).Pitched(90.f).Glowing(0.55f).Glossy();
}

Transform& BuildCarArrow(GameObject& car) {
  // Its tip is raised, so that it shows its face to a camera behind it.
  static const ModelMeshes kArrow = Arrow(Palette::kGreen).Pitched(-22.f).Scaled(0.8f);
  GameObject& arrow = car.CreateChild("NavigationArrow", kUp * kCarArrowHeight);
  AddPart(arrow, "Model", kArrow, -kUp);
  return arrow.transform;
}

Transform& BuildJunctionArrow() {
  static const ModelMeshes kArrow = Arrow(Palette::kGreen).Scaled(2.1f);
  GameObject& arrow = GameObject::Create("WorldNavigationArrow");
  const Vec3 place = kUp * kJunctionArrowHeight;
  AddPart(arrow, "Model", kArrow, place - kForward * 0.6f)
      .Add<FloatingObject>(FloatingObject::Setup{place + kForward * 0.6f, 2.4f, Ease::InOutSine});
  return arrow.transform;
}

/// A pale taxi on a green bay: this is where to stop. The taxi is the one that the child chose in the garage, so that
/// the car that parks there fits the picture.
GameObject& BuildParkingPlace(const GameCast& cast) {
  static const ModelMeshes kBay = (RoundedPanel({2.8f, 4.8f}, 0.6f, Palette::kWhite) +
                                   RoundedPanel({2.4f, 4.4f}, 0.45f, Palette::kGreen).OnFront(0.f))
                                      .OnTop(0.04f)
                                      .Glowing(0.8f);
  GameObject& place = GameObject::Create("ParkingCarModel");
  AddPart(place, "Bay", kBay)
      .Add<EndlessPulsator>(
          EndlessPulsator::Setup{.expectedScale = {1.12f, 1.f, 1.12f}, .scaleTime = 0.5f, .restTime = 0.f});
  std::vector<Ref<CutsceneAppropriateCar>> taxis;
  for (const Cars::GarageCar& car : Cars::Garage()) {
    if (car.type != CarController::CarType::Taxi) continue;
    GameObject& taxi = place.CreateChild(car.design.name);
    AddModel(taxi, car.design.body).tint = Colors::kWhite.WithAlpha(0.45f);
    taxis.emplace_back(taxi.Add<CutsceneAppropriateCar>(CarNameOf(car.design.name).value()));
    taxi.SetActive(false);
  }
  place.SetActive(false);

  // It stands apart and awake from the start, since it puts itself away once it has chosen. Until the tutorial is
  // done, its waking also makes the tutorial the scene's mission.
  GameObject::Create("ParkingCarActivator")
      .Add<TaxiAppropriateCarActivator>(CutsceneAppropriateCarActivator::Setup{
          .carSaveController = cast.carSave, .missionType = MissionType::Tutorial, .cutsceneAppropriateCars = taxis});
  return place;
}

}  // namespace

void BuildRoadGrid(GameCast& cast) {
  const City& city = cast.city;
  GameObject::Create("NavigationController")
      .AddAs(cast.navigation, NavigationController::Setup{.useArrowAboveCar = true,
                                                          .carController = cast.car,
                                                          .missionsController = cast.missions,
                                                          .roadsContainer = city.roadsContainer,
                                                          .navigationArrow = BuildCarArrow(cast.carObject),
                                                          .parkingCarModel = BuildParkingPlace(cast),
                                                          .mostNRoad = city.mostNRoad,
                                                          .mostERoad = city.mostERoad,
                                                          .mostSRoad = city.mostSRoad,
                                                          .mostWRoad = city.mostWRoad,
                                                          .worldNavigationArrow = BuildJunctionArrow()});
}

}  // namespace Content
