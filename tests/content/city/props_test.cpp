/*
 * Puts different things on a cell and checks how many grass tufts are added and where their blades
 * reach. Tufts are counted by triangles, as the model gives no count of its own.
 */
#include "content/city/props.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/city/city_map.h"

namespace Content {
namespace {

using namespace Palette;

TEST(Props, TuftsGrowOnlyWhereTheGroundIsBare) {
  struct Case {
    const char* name;
    Model standing;
    int fewestTufts;
    int mostTufts;
    /// Where no blade may reach.
    std::function<bool(Vec3)> isCovered;
  };
  // For cases where the number of tufts alone is checked.
  const auto nowhere = [](Vec3) { return false; };
  // The pond is 8 deep and centred on z = 2, so it starts at z = -2 and leaves only the back row
  // bare.
  const std::vector<Case> cases{
      {"nothing", Model(), 2, 2, nowhere},
      {"only a shadow", Shadow(Vec2(kTileSize)), 2, 2, nowhere},
      {"a lawn over the whole cell", Props::Patch(Vec2(kTileSize), kGrass), 0, 0, nowhere},
      {"a pond before the back row", Props::Patch({kTileSize, 8.f}, kWater).At(0.f, 0.f, 2.f), 1, 2,
       [](Vec3 point) { return point.z > -2.f; }},
  };
  const int perTuft = Props::Tuft(kGrass).TriangleCount();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Model tufts = Props::Tufts(test.standing, kGrass);
    // A remainder would mean a tuft that is only partly there, and the counts below would be
    // wrong.
    EXPECT_EQ(tufts.TriangleCount() % perTuft, 0);
    EXPECT_GE(tufts.TriangleCount(), test.fewestTufts * perTuft);
    EXPECT_LE(tufts.TriangleCount(), test.mostTufts * perTuft);
    for (const Vertex& vertex : tufts.Geometry(Finish::Solid).vertices) {
      ASSERT_FALSE(test.isCovered(vertex.position)) << vertex.position.x << ", " << vertex.position.z;
      ASSERT_LT(std::max(std::abs(vertex.position.x), std::abs(vertex.position.z)), kHalfTile);
    }
  }
}

}  // namespace
}  // namespace Content
