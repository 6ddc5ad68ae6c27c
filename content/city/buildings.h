#pragma once

#include <optional>

#include "content/models/kit/kit.h"

// Houses and what they are made of. The street is at +z; parts for a wall face +z too, with their foot at y = 0.
namespace Content::Buildings {

inline constexpr float kStoreyHeight = 2.3f;

enum class Roof { GableToStreet, RidgeAlongStreet, Hip, Flat };

struct HouseStyle {
  /// Along the street, and away from it.
  Vec2 footprint{6.f, 5.f};
  int storeys = 1;
  Color wall = Palette::kCream;
  Roof roofShape = Roof::GableToStreet;
  Color roof = Palette::kRed;
  float roofHeight = 2.2f;
  std::optional<Color> shutters;
  /// Makes the ground floor a shop.
  std::optional<Color> awning;
  /// Leaves the front above the ground floor for the caller to furnish.
  bool isUpperFrontBare = false;
  /// For a neighbour that stands wall to wall at +x.
  bool isRightSideBare = false;
};

/// Whole, with its shadow.
Model House(const HouseStyle& style);
/// Bare walls with a lid and a shadow.
Model Walls(Vec3 size, Color color);
/// A parapet round a flat top.
Model FlatRoof(Vec2 footprint, Color rim, Color top = Palette::kConcrete);
Model Door(Color paint);
/// A wide door that rolls up.
Model Shutter(Vec2 size, Color paint);
/// It hangs from the origin.
Model Awning(float width, Color stripes);
Model Chimney();
/// A round window, centred like a decal.
Model Porthole(float radius);
/// `part` in a row across the front and the back of walls of that footprint, as many times as fit.
Model AlongFrontAndBack(const Model& part, Vec2 footprint, float spacing);
Model AlongSides(const Model& part, Vec2 footprint, float spacing);
Model AllRound(const Model& part, Vec2 footprint, float spacing);

}  // namespace Content::Buildings
