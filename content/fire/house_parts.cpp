/*
 * Holds the parts that the house designs share. A Facade gathers models and, through AddWindows,
 * the sills that go with them; Finish turns both into a HouseDesign. The free functions make flat
 * or extruded pieces for a front, measured in its x and y.
 */
#include "content/fire/house_parts.h"

#include "content/city/buildings.h"
#include "content/fire/site.h"

namespace Content::Fire {
namespace {

using namespace Palette;

/// A front is looked at for minutes, and some never see the sun.
constexpr float kLeastGlow = 0.5f;

// Round ignores the width and takes the height as its diameter, so a round frame is 2.5 wide, not
// 2.1.
Outline OutlineOf(WindowStyle::Shape shape, Vec2 size) {
  switch (shape) {
    case WindowStyle::Shape::Arched: return Outlines::Arch(size, 8);
    case WindowStyle::Shape::Round: return Outlines::Ellipse(Vec2(size.y), 16);
    default: return Outlines::Rounded(Outlines::Rectangle(size), 0.22f);
  }
}

Model RescueWindow(const WindowStyle& style) {
  // Leaves 0.19 of frame showing on each side.
  const Vec2 glass = kWindowSize - 0.38f;
  const Model bars = Panel({0.09f, glass.y}, style.frame) + Panel({glass.x, 0.09f}, style.frame).Raised(0.2f);
  const Model pane = Decal(OutlineOf(style.shape, glass), kGlass).Graded(kDarkGlass, kGlass).LitAtNight();
  // The frame is 0.3 thick about z = 0, so the pane goes on at 0.15, its front face. The faces
  // towards the wall are dropped.
  const Model window = Extrusion(OutlineOf(style.shape, kWindowSize), 0.3f, style.frame).Without(-kForward) +
                       (pane + bars.OnFront(0.f)).OnFront(0.15f);
  // The slab ends 0.2 beyond the spot where an animal stands.
  const float reach = Site::kSillReach + 0.2f;
  const Model sill = Box({kWindowSize.x + 0.3f, 0.24f, reach}, style.sill).At(0.f, -0.24f, reach / 2.f);
  const Model shade = Panel({kWindowSize.x + 0.2f, 0.34f}, kShadow).As(Finish::Sheer).At(0.f, -0.36f, 0.1f);
  // The window was built about its middle and is lifted onto the sill; the other parts are already
  // measured from there.
  return window.Raised(kWindowSize.y / 2.f) + sill + shade + style.trim;
}

}  // namespace

Facade& Facade::Add(const Model& part) {
  _model += part;
  return *this;
}

Facade& Facade::AddWalls(float width, float height, Color color) {
  constexpr float kStorey = 3.2f;
  // The cast rounds down: walls 6.9 high get two windows in a column, and 12.5 get three.
  const Model column =
      Window({1.6f, 1.8f}).Row(static_cast<int>(height / kStorey), kUp * kStorey).Raised(height / 2.f + 0.2f);
  return AddBody(Buildings::Walls({width, height, kHouseDepth}, color) +
                 Buildings::AlongSides(column, {width, kHouseDepth}, 3.4f) +
                 column.Row(2, kRight * width / 2.f).OnBack(kHouseDepth / 2.f));
}

Facade& Facade::AddWindows(const WindowStyle& style, int count, float spacing, Vec2 middle) {
  for (int index = 0; index < count; ++index) {
    // Must centre the sills just as Row centres the models below. Three at 3.3 about 0 give -3.3,
    // 0 and 3.3; a single one ignores the spacing.
    _sills.push_back(middle + Vec2(spacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.f), 0.f));
  }
  return Add(RescueWindow(style).Row(count, kRight * spacing).At({middle, 0.f}));
}

HouseDesign Facade::Finish(std::string name) const {
  Surface solid = _model.Geometry(Finish::Solid);
  // Lifts dim vertices to the least glow and leaves brighter ones, such as lamps, as they are.
  // Sheer parts keep their own.
  for (Vertex& vertex : solid.vertices) vertex.glow = std::max(vertex.glow, kLeastGlow);
  return {std::move(name), Model(solid) + Model(_model.Geometry(Finish::Sheer), Finish::Sheer), _sills};
}

// Follows the line, then returns along it 0.6 higher to close the band. The thickness is upright,
// so steep slopes come out thinner.
Model RoofOver(const Outline& line, float depth, Color color) {
  constexpr Vec2 kThickness{0.f, 0.6f};
  Outline band = line;
  for (auto point = line.rbegin(); point != line.rend(); ++point) band.push_back(*point + kThickness);
  return Extrusion(band, depth, color);
}

// Splits the wall into count + 1 equal gaps, so no band lies on the foot or the top: 9 on a height
// of 6.5 run from 0.65 to 5.85.
Model Bands(Vec2 wall, int count, float thickness, Color color) {
  return Panel({wall.x, thickness}, color)
      .Row(count, kUp * wall.y / static_cast<float>(count + 1))
      .Raised(wall.y / 2.f);
}

Model Timber(Vec2 from, Vec2 to, Color color, float thickness) {
  const Vec2 run = to - from;
  // Turned about its middle before it is moved halfway between the points. The ends stay square.
  return Panel({Length(run), thickness}, color).Rolled(Degrees(std::atan2(run.y, run.x))).At({(from + to) / 2.f, 0.f});
}

}  // namespace Content::Fire
