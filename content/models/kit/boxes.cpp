/*
 * Makes the straight-edged solids, from plain and rounded boxes to beams and roofs. Most are built
 * from rims, rings of four corners in one fixed order, which walls join and lids close. Flat faces
 * get corners of their own, so edges stay hard, while the rounded box shares vertices to look
 * smooth. Solids of a given size are centred in x and z and stand on y = 0.
 */
#include "content/models/kit/solids.h"

namespace Content {
namespace {

/// The corners of a rectangle in x and z, going round.
constexpr std::array<Vec2, 4> kCorners{{{1.f, 1.f}, {-1.f, 1.f}, {-1.f, -1.f}, {1.f, -1.f}}};

using Rim = std::array<Vec3, 4>;

Rim RimAt(float width, float depth, float height) {
  Rim rim;
  for (std::size_t i = 0; i < rim.size(); ++i) rim[i] = {kCorners[i].x * width / 2, height, kCorners[i].y * depth / 2};
  return rim;
}

// Both rims must come from `RimAt`, so that equal indices lie above each other. The upper one may
// shrink to a line or a point, because `AddTriangle` drops what has no area.
void AddWalls(Surface& surface, const Rim& lower, const Rim& upper, Color color) {
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const std::size_t next = (i + 1) % lower.size();
    // Two neighbouring corners add up to the direction of the wall between them: (1, 1) + (-1, 1)
    // = (0, 2), which is +z. Its length doesn't matter, as `AddFace` uses it only to choose a
    // side.
    const Vec2 outward = kCorners[i] + kCorners[next];
    surface.AddFace({lower[i], lower[next], upper[next], upper[i]}, {outward.x, 0.f, outward.y}, color);
  }
}

void AddLid(Surface& surface, const Rim& rim, Vec3 toward, Color color) {
  surface.AddFace({rim[0], rim[1], rim[2], rim[3]}, toward, color);
}

Surface OpenBox(Vec3 size, Color color) {
  Surface surface;
  const Rim top = RimAt(size.x, size.z, size.y);
  AddWalls(surface, RimAt(size.x, size.z, 0.f), top, color);
  AddLid(surface, top, kUp, color);
  return surface;
}

constexpr float kRoofThickness = 0.28f;

}  // namespace

// Has no underside, which saves two triangles where the block stands on something. Use `Box` where
// it can be seen from below.
Model Block(Vec3 size, Color color) { return Model(OpenBox(size, color)); }

Model Box(Vec3 size, Color color) {
  Surface surface = OpenBox(size, color);
  AddLid(surface, RimAt(size.x, size.z, 0.f), -kUp, color);
  return Model(std::move(surface));
}

Model BevelledBox(Vec3 size, float bevel, Color color) { return RoundedBox(size, bevel, color, 1); }

// A sphere whose eight parts are pulled apart to the corners.
Model RoundedBox(Vec3 size, float radius, Color color, int steps) {
  // A larger radius would turn the core inside out. At the limit on all three axes the core is a
  // point and the box a ball.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size * 0.5f - radius;
  const int rows = 2 * (steps + 1);
  const int columns = 4 * (steps + 1);
  Surface surface;
  std::vector<std::uint32_t> grid;
  for (int row = 0; row < rows; ++row) {
    // The row at the equator and the column at each quarter's edge occur twice, once for either
    // side of the gap. With one step the four rows have latitudes -90, 0, 0 and 90. Both copies
    // share a normal, so the wall between them is flat. `steps` must be at least 1, as it divides
    // the angles.
    const bool isUpper = row > steps;
    const bool isPole = row == 0 || row == rows - 1;
    const float latitude = Radians(90.f * (row - isUpper) / steps - 90.f);
    const float girth = isPole ? 0.f : std::cos(latitude);
    for (int column = 0; column < columns; ++column) {
      // At a pole a quarter needs a single vertex, so its other columns repeat that index. The
      // triangles this collapses are dropped later. Column 0 never comes here, so `grid` isn't
      // empty.
      if (isPole && column % (steps + 1) != 0) {
        grid.push_back(grid.back());
        continue;
      }
      const int quarter = column / (steps + 1);
      const float longitude = Radians(90.f * (column - quarter) / steps);
      const Vec3 normal{std::cos(longitude) * girth, std::sin(latitude), std::sin(longitude) * girth};
      const Vec3 corner = core * Vec3(kCorners[quarter].x, isUpper ? 1.f : -1.f, kCorners[quarter].y);
      grid.push_back(surface.AddVertex(corner + normal * radius + kUp * (size.y / 2), normal, color));
    }
  }
  const auto at = [&](int row, int column) { return grid[row * columns + column % columns]; };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      surface.AddQuad(at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
    }
  }
  const int quarter = steps + 1;
  // The four pole vertices of each end are the corners of the flat bottom and top, which the rows
  // above leave open.
  for (const int pole : {0, rows - 1}) {
    surface.AddQuad(at(pole, 0), at(pole, quarter), at(pole, 2 * quarter), at(pole, 3 * quarter));
  }
  return Model(std::move(surface));
}

Model Beam(Vec3 from, Vec3 to, float thickness, Color color) {
  Surface surface;
  AddWalls(surface, RimAt(thickness, thickness, 0.f), RimAt(thickness, thickness, Distance(from, to)), color);
  const Vec3 along = Normalized(to - from);
  // A beam that is nearly upright can't take up as its second direction, since the two would be
  // parallel and leave its roll undefined.
  const Quat rotation = LookRotation(along, std::abs(along.y) > 0.999f ? kForward : kUp);
  return Model(std::move(surface)).Pitched(90.f).Rotated(rotation).At(from);
}

Model GableRoof(Vec3 size, Color tiles, Color wall, float eaves) {
  const float reach = size.x / 2 + eaves;
  // The eaves carry on down the slope. With a width of 4, a height of 1.5 and eaves of 0.4, they
  // end at -0.4 * 1.5 / 2 = -0.3.
  const float drop = -eaves * size.y / (size.x / 2);
  // Measured straight up, so that the slab is `kRoofThickness` thick across the slope: for a width
  // of 4 and a height of 1.5 that is 0.28 * 2.5 / 2 = 0.35.
  const float thickness = kRoofThickness * Length(Vec2(size.x / 2, size.y)) / (size.x / 2);
  const Outline section{
      {reach, drop}, {reach, drop + thickness}, {0.f, size.y + thickness}, {-reach, drop + thickness}, {-reach, drop},
      {0.f, size.y}};
  Surface gables;
  for (const float z : {-size.z / 2, size.z / 2}) {
    gables.AddFace({{-size.x / 2, 0.f, z}, {size.x / 2, 0.f, z}, {0.f, size.y, z}}, kForward * z, wall);
  }
  // The tiles are shaded before the gables join them, so the walls keep their plain colour.
  return Extrusion(section, size.z + 2 * eaves, tiles).Grounded(0.16f) + Model(std::move(gables));
}

Model HipRoof(Vec3 size, Color tiles, float eaves) {
  const float width = size.x + 2 * eaves;
  const float depth = size.z + 2 * eaves;
  const float span = std::min(width, depth);
  const Rim edge = RimAt(width, depth, kRoofThickness);
  Surface surface;
  AddWalls(surface, RimAt(width, depth, 0.f), edge, tiles);
  // Taking the shorter side off both gives all four slopes the same pitch. A roof of 6 by 4 ends
  // in a ridge 2 long, a square one in a point.
  AddWalls(surface, edge, RimAt(width - span, depth - span, size.y), tiles);
  return Model(std::move(surface)).Grounded(0.16f);
}

}  // namespace Content
