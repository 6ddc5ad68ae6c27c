#pragma once

#include "content/fire/house_designs.h"
#include "content/models/kit/kit.h"

// What the houses that can burn are put together from.
namespace Content::Fire {

/// Every house is this deep, behind its front at z = 0.
inline constexpr float kHouseDepth = 8.f;
inline constexpr Vec2 kWindowSize{2.1f, 2.5f};

/// A window large enough to stand in, over a sill at the origin.
struct WindowStyle {
  enum class Shape { Square, Arched, Round };
  Shape shape = Shape::Square;
  Color frame = Palette::kWhite;
  Color sill = Palette::kWhite;
  /// Shutters, an awning or the like.
  Model trim;
};

/// A house in the making.
class Facade {
 public:
  /// A part whose middle is the house's middle.
  Facade& AddBody(const Model& part) { return Add(part.At(0.f, 0.f, -kHouseDepth / 2.f)); }
  /// A decal, or anything else that hangs on the front.
  Facade& AddOnFront(const Model& part, float x, float y) { return Add(part.At(x, y, 0.f).OnFront(0.03f)); }
  /// The same, behind those: boards, beams and bands.
  Facade& AddCladding(const Model& part) { return Add(part.OnFront(0.f)); }
  Facade& Add(const Model& part);
  /// Walls, with plain windows on the sides and the back.
  Facade& AddWalls(float width, float height, Color color);
  /// A row of windows to rescue from, centred on `middle`.
  Facade& AddWindows(const WindowStyle& style, int count, float spacing, Vec2 middle);

  HouseDesign Finish(std::string name) const;

 private:
  Model _model;
  std::vector<Vec2> _sills;
};

/// A thick roof over a line that is drawn on the front from the left eaves to the right.
Model RoofOver(const Outline& line, float depth, Color color);
/// Level bands over a wall whose foot is at y = 0.
Model Bands(Vec2 wall, int count, float thickness, Color color);
/// A flat bar between two points of a wall.
Model Timber(Vec2 from, Vec2 to, Color color, float thickness = 0.24f);

}  // namespace Content::Fire
