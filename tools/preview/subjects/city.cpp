/*
 * Builds the whole city and looks at it from behind one tile, chosen by district, by street or as
 * the start tile. The builders search the map when they run, not when they are registered, and
 * each ends in ViewFrom, which builds the city and sets up the camera and the fog. A search that
 * finds no fitting tile throws, so a changed map gives an error and not a view of the wrong place.
 */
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
  // Nothing is drawn for the car here; it is the frame in which the camera's offset and its look
  // point are measured.
  GameObject& car = root.CreateChild("Car", CityMap::PositionOf(tile));
  car.transform.SetLocalEulerAngles({0.f, YawOf(heading), 0.f});
  car.Add<WorldBend>();
  GameObject& eye = car.CreateChild("Camera", View::kCityOffset);
  // The look point is local to the car, so it is taken to world space only after the car has been
  // turned. Taken earlier, it would ignore the heading.
  eye.transform.LookAt(car.transform.TransformPoint(View::kLookOffset));
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = View::kRestingField;
  camera.nearClipPlane = View::kNearPlane;
  camera.farClipPlane = View::kFarPlane;
  // This replaces the whole atmosphere, so the settings not named here return to their defaults.
  Atmosphere::Current() = {.fog = true, .fogStart = View::kFogStart, .fogEnd = View::kFogEnd};
}

// The district is captured by value because the builder runs long after this call has returned.
Subject::Builder District(CityDistricts district) {
  return [district](GameObject& root) {
    const RoadCoordinates stop = CityMap::Get().StopIn(district);
    if (!CityMap::Get().TileAt(stop)->isStop) throw std::runtime_error("the map has no stop in that district");
    ViewFrom(root, stop, Direction::N);
  };
}

/// From the straight nearest to `near` that runs toward `heading`, so that a new street only moves the view.
Subject::Builder Street(RoadCoordinates near, Direction heading) {
  return [near, heading](GameObject& root) {
    const Content::CityTile* nearest = nullptr;
    for (const Content::CityTile& tile : CityMap::Get().Tiles()) {
      // Gates are passed over even for `city-gate`, which therefore looks west from the nearest
      // ordinary straight and not from the gate itself.
      if (tile.shape != Content::CityTile::Shape::Straight || tile.isGate || !HasAll(tile.exits, heading)) continue;
      // The comparison is strict, so of two equally near tiles the earlier one in the map's order
      // is kept.
      if (!nearest || Distance(tile.Position(), CityMap::PositionOf(near)) <
                          Distance(nearest->Position(), CityMap::PositionOf(near)))
        nearest = &tile;
    }
    if (!nearest) throw std::runtime_error(fmt::format("the map has no straight heading {}", NameOf(heading)));
    ViewFrom(root, nearest->cell, heading);
  };
}

// Names must differ across all the subjects: the constructor uses emplace, which silently keeps
// the first entry when a name comes again.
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
