#include "content/city/city.h"

#include "content/city/city_map.h"
#include "content/game/driving/view.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/world_bend.h"
#include "tools/preview/subject.h"

namespace {

using Content::CityMap;
namespace View = Content::View;

/// The city as it looks from behind a car on that tile.
void ViewFrom(GameObject& root, RoadCoordinates tile, Direction heading, bool isNight = false) {
  Content::BuildCity(root).windowsLights->SetActive(isNight);
  GameObject& car = root.CreateChild("Car", CityMap::PositionOf(tile));
  car.transform.SetLocalEulerAngles({0.f, YawOf(heading), 0.f});
  car.Add<WorldBend>();
  GameObject& eye = car.CreateChild("Camera", View::kCityOffset);
  eye.transform.LookAt(car.transform.TransformPoint(View::kLookOffset));
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = View::kRestingField;
  camera.nearClipPlane = View::kNearPlane;
  camera.farClipPlane = View::kFarPlane;
  Atmosphere::Current() = {.fog = true, .fogStart = View::kFogStart, .fogEnd = View::kFogEnd};
}

Subject::Builder District(CityDistricts district) {
  return [district](GameObject& root) { ViewFrom(root, CityMap::Get().StopIn(district), Direction::N); };
}

Subject::Builder Street(RoadCoordinates tile, Direction heading) {
  return [tile, heading](GameObject& root) { ViewFrom(root, tile, heading); };
}

const std::array kViews{
    Subject("city-beach", District(CityDistricts::Beach)),
    Subject("city-building-site", District(CityDistricts::Building)),
    Subject("city-business-centre", District(CityDistricts::BusinessCenter)),
    Subject("city-cottages", District(CityDistricts::Cottages)),
    Subject("city-farm", District(CityDistricts::Farm)),
    Subject("city-industry", District(CityDistricts::Industrial)),
    Subject("city-old-town", District(CityDistricts::OldTown)),
    Subject("city-park", District(CityDistricts::Park)),
    Subject("city-port", District(CityDistricts::Port)),
    Subject("city-north-edge", Street({12, 3}, Direction::N)),
    Subject("city-east-edge", Street({14, 15}, Direction::E)),
    Subject("city-south-edge", Street({15, 35}, Direction::S)),
    Subject("city-gate", Street({4, 1}, Direction::W)),
    Subject("city-lamps", [](GameObject& root) { ViewFrom(root, CityMap::kStartTile, CityMap::kStartHeading, true); }),
};

}  // namespace
