/*
 * Puts houses together as Model values from simple shapes such as blocks, panels and decals. House
 * takes walls, the roof its style asks for and a ground floor front, then adds rows of windows
 * storey by storey. Each part is built at the origin and then raised, turned or pushed out onto a
 * wall, so the order of the calls in a chain matters.
 */
#include "content/city/buildings.h"

namespace Content::Buildings {
using namespace Palette;
namespace {

/// Keeps pastel walls from turning muddy in the shade.
constexpr float kWallGlow = 0.16f;
constexpr Vec2 kWindowSize{1.25f, 1.35f};
constexpr float kWindowSpacing = 2.1f;
constexpr float kWindowHeight = 1.35f;

// Treats `spacing` as the least distance between copies and stretches it to fill the width: 6 at
// 2.1 gives 2 copies, 3 apart. A width below the spacing still gets one copy.
Model Across(const Model& part, float width, float spacing) {
  const int count = std::max(1, static_cast<int>(width / spacing));
  return part.Row(count, kRight * (width / count));
}

// Both shutters are one panel, 0.7 wider than the window and 0.01 behind it, so that only a strip
// shows on either side.
Model HouseWindow(std::optional<Color> shutters) {
  Model window = Window(kWindowSize);
  if (shutters) window += Panel({kWindowSize.x + 0.7f, kWindowSize.y - 0.1f}, *shutters).At(0.f, 0.f, -0.01f);
  return window.Raised(kWindowHeight);
}

/// Ridge tiles and courses make a roof read as tiled from above.
Model TiledGable(Vec3 size, Color tiles, Color wall) {
  constexpr float kEaves = 0.45f;
  const Vec2 slope{size.x / 2, size.y};
  const float depth = size.z + 2.f * kEaves;
  const Model courses = Panel({0.1f, depth}, tiles.Shaded(0.8f)).Row(3, kRight * (Length(slope) * 0.3f)).OnTop(0.3f);
  const Model ridge = Block({0.5f, 0.32f, depth + 0.1f}, Lerp(tiles, kWhite, 0.3f)).Raised(size.y + 0.15f);
  // The courses are laid flat, then rolled to the pitch, about 36 degrees for a roof 6 wide and
  // 2.2 high. Their anchor lies on the slope because 0.44 is 1 - 2 * 0.28; change one factor and
  // the other must follow.
  return GableRoof(size, tiles, wall, kEaves).Without(-kUp).Glowing(kWallGlow) + ridge +
         courses.Rolled(-Degrees(std::atan2(slope.y, slope.x))).At(size.x * 0.28f, size.y * 0.44f, 0.f).Paired() +
         Porthole(0.45f).Raised(size.y * 0.36f).OnFront(size.z / 2).Around(2);
}

Model RoofOf(const HouseStyle& style) {
  const Vec3 size{style.footprint.x, style.roofHeight, style.footprint.y};
  const Model chimney = Chimney().At(size.x * 0.22f, size.y * 0.5f, -size.z * 0.2f);
  switch (style.roofShape) {
    case Roof::GableToStreet: return TiledGable(size, style.roof, style.wall) + chimney;
    // Width and depth are swapped before the quarter turn, which swaps them back, so the roof
    // still fits the footprint.
    case Roof::RidgeAlongStreet:
      return TiledGable({size.z, size.y, size.x}, style.roof, style.wall).Turned(90.f) + chimney;
    case Roof::Hip: return HipRoof(size, style.roof, 0.5f) + chimney;
    case Roof::Flat: return FlatRoof(style.footprint, style.roof);
  }
  return {};
}

Model GroundFloorFront(const HouseStyle& style) {
  const float width = style.footprint.x;
  if (style.awning) {
    // The gap between window and door frame is 0.375 at any width, since both are placed from the
    // right-hand corner. The window is 2.6 narrower than the house, so a shop must be wider than
    // that.
    return Door(*style.awning).At(width / 2 - 1.1f, 0.f, 0.f) +
           Window({width - 2.6f, 1.5f}, kWhite, 2, 1).At(-0.85f, 1.15f, 0.f) +
           Awning(width - 0.4f, *style.awning).Raised(kStoreyHeight + 0.25f);
  }
  const Model window = HouseWindow(style.shutters);
  const Model door = Door(style.shutters.value_or(style.roof));
  // At 5.5 a shuttered window beside a central door spans 0.73 to 2.68, between the door frame's
  // edge at 0.675 and the corner at 2.75. Anything narrower gets a single window, with the door
  // moved aside.
  if (width < 5.5f) return door.At(width / 4, 0.f, 0.f) + window.At(-width / 4.5f, 0.f, 0.f);
  return door + window.At(width * 0.31f, 0.f, 0.f).Paired();
}

}  // namespace

Model House(const HouseStyle& style) {
  const auto [width, depth] = std::pair(style.footprint.x, style.footprint.y);
  const float height = style.storeys * kStoreyHeight + 0.4f;
  const Model window = HouseWindow(style.shutters);
  const Model row = Across(window, width, kWindowSpacing);
  const Model side = Across(window, depth, kWindowSpacing * 1.15f);
  const Model plainRow = Across(Window(kWindowSize, kWhite, 1, 1).Raised(kWindowHeight), width, kWindowSpacing * 1.2f);
  Model house = Walls({width, height, depth}, style.wall) + RoofOf(style).Raised(height) +
                GroundFloorFront(style).OnFront(depth / 2);
  for (int storey = 0; storey < style.storeys; ++storey) {
    Model windows = side.OnLeft(width / 2) + plainRow.OnBack(depth / 2);
    if (!style.isRightSideBare) windows += side.OnRight(width / 2);
    // The ground floor is left out because GroundFloorFront has already furnished it.
    if (storey > 0 && !style.isUpperFrontBare) windows += row.Raised(0.1f).OnFront(depth / 2);
    house += windows.Raised(storey * kStoreyHeight);
  }
  return house;
}

Model Walls(Vec3 size, Color color) {
  return Block(size, color).Grounded(0.2f).Glowing(kWallGlow) + BoxShadow({size.x, size.z}, 1.3f);
}

Model FlatRoof(Vec2 footprint, Color rim, Color top) {
  constexpr float kHeight = 0.45f;
  // The rim stands 0.2 outside the walls and the top panel ends 0.25 inside them, which leaves a
  // band 0.45 wide.
  return Block({footprint.x + 0.4f, kHeight, footprint.y + 0.4f}, rim) + Panel(footprint - 0.5f, top).OnTop(kHeight);
}

Model Door(Color paint) {
  const Model leaf = Decal(Outlines::Arch({1.05f, 1.85f}, 4), paint) + Disc(0.09f, kGold, 4).At(0.3f, -0.1f, 0.02f);
  return Decal(Outlines::Arch({1.35f, 2.f}, 4), kWhite).Raised(1.f) + leaf.Raised(0.925f).OnFront(0.f);
}

Model Shutter(Vec2 size, Color paint) {
  // The stripes are made with the sides swapped, because the roll by 90 degrees turns them into
  // level slats.
  const Model slats = Stripes({size.y, size.x}, 5, {paint, paint.Shaded(0.86f)}).Rolled(90.f);
  return (Panel(size + 0.35f, kWhite) + slats.OnFront(0.f)).Raised(size.y / 2);
}

Model Awning(float width, Color stripes) {
  constexpr float kReach = 1.3f;
  constexpr float kSlope = 28.f;
  // The count is odd, so both ends have the same colour: a width of 5.6 gives 9 stripes.
  const int count = static_cast<int>(width / 1.3f) * 2 + 1;
  const Model cloth = Stripes({width, kReach}, count, {stripes, kWhite}).Raised(-kReach / 2).Pitched(kSlope - 90.f);
  const Model hem = Stripes({width, 0.3f}, count, {stripes, kWhite}).Raised(-0.15f);
  // The hem hangs from the cloth's outer edge, about 1.15 out and 0.61 down. Both use kSlope, so
  // they stay joined when it changes.
  return cloth + hem.At(Euler(kSlope, 0.f, 0.f) * kForward * kReach);
}

Model Chimney() {
  return Block({0.7f, 1.7f, 0.7f}, kBrick) +
         (Block({0.9f, 0.22f, 0.9f}, kCream) + Panel(Vec2(0.5f), kInk).OnTop(0.22f)).Raised(1.7f);
}

Model Porthole(float radius) {
  const int corners = radius < 0.5f ? 6 : 8;
  return Disc(radius, kWhite, corners) +
         Pane(Outlines::Ellipse(Vec2(radius * 1.45f), corners)).LitAtNight().OnFront(0.f);
}

Model AlongFrontAndBack(const Model& part, Vec2 footprint, float spacing) {
  // The row runs along x and is pushed out by half the depth; the half turn then repeats it on the
  // back.
  return Across(part, footprint.x, spacing).OnFront(footprint.y / 2).Around(2);
}

Model AlongSides(const Model& part, Vec2 footprint, float spacing) {
  return Across(part, footprint.y, spacing).OnSides(footprint.x / 2);
}

Model AllRound(const Model& part, Vec2 footprint, float spacing) {
  return AlongFrontAndBack(part, footprint, spacing) + AlongSides(part, footprint, spacing);
}

}  // namespace Content::Buildings
