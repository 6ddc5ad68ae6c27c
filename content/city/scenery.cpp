#include "content/city/scenery.h"

#include "content/city/streets.h"
#include "content/models/kit/model_meshes.h"
#include "engine/render/light.h"

namespace Content {

GameObject& BuildScenery(GameObject& parent) {
  GameObject& scenery = parent.CreateChild("Scenery");
  for (const CityTile& tile : CityMap::Get().Tiles()) {
    AddPart(scenery, "Street", StreetSurface(tile) + StreetFurniture(tile), tile.Position());
  }
  return scenery;
}

GameObject& BuildNightLights(GameObject& parent) {
  GameObject& lights = parent.CreateChild("WindowsLights");
  lights.SetActive(false);
  lights.Add<NightLights>();
  return lights;
}

}  // namespace Content
