#pragma once

#include <string>
#include <vector>

#include "content/models/kit/model_meshes.h"
#include "game/driving/roads/city_districts.h"

namespace Content::Fire {

/// A house that can burn, in the space that `Site` describes.
struct HouseDesign {
  std::string name;
  ModelMeshes model;
  /// The middle of each sill on the front, for the windows that take fires and animals.
  std::vector<Vec2> sills;
};

/// Each district that has a lot for such a house has a design of its own.
const HouseDesign& HouseDesignFor(CityDistricts district);

}  // namespace Content::Fire
