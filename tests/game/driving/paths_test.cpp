#include <gmock/gmock.h>

#include "game/driving/paths/bezier_path.h"
#include "tests/support/frames.h"

namespace {

using testing::ElementsAre;

class BezierPath : public testing::Test {
 protected:
  /// Straight along z, with a short stretch and then a long one.
  Zel_BezierPath& Play(Zel_BezierPath::Setup setup, float seconds) {
    for (const float z : {0.f, 10.f, 40.f}) {
      setup.points.emplace_back(GameObject::Create("Point").Add<Zel_Point>().Init(kForward * z, kNoRotation));
    }
    setup.mainTransform = mover;
    auto& path = GameObject::Create("Path").Add<Zel_BezierPath>(std::move(setup));
    path.OnWaypointReached.Add([this](Zel_Point&, int index) { reached.push_back(index); });
    path.OnCompleted.Add([this] { reached.push_back(kEnd); });
    path.PlayPath(seconds);
    return path;
  }

  static constexpr int kEnd = -1;
  Transform& mover = GameObject::Create("Mover").transform;
  std::vector<int> reached;
};

TEST_F(BezierPath, EachModeSharesTheTimeOutInItsOwnWay) {
  using enum Zel_MovementType;
  for (const auto& [mode, halfWayZ] :
       {std::pair{LerpWithFixedDistances, 10.f}, {LerpWithCalcDist, 18.f}, {Casteljaus, 20.f}}) {
    reached.clear();
    const Zel_BezierPath& path = Play({.movementType = mode}, 4.f);
    RunSeconds(2.f);
    EXPECT_NEAR(mover.Position().z, halfWayZ, 0.5f);
    RunSeconds(2.2f);
    EXPECT_NEAR(mover.Position().z, 40.f, 0.3f);
    EXPECT_THAT(reached, ElementsAre(0, 1, kEnd));
    EXPECT_FALSE(path.IsPlaying());
  }
}

TEST_F(BezierPath, ALoopGoesOnOrStopsAndAPauseHoldsIt) {
  Zel_BezierPath& endless = Play({.looped = true}, 3.f);
  RunSeconds(3.5f);
  endless.PausePath();
  const Vec3 held = mover.Position();
  RunSeconds(2.f);
  EXPECT_EQ(mover.Position(), held);
  EXPECT_THAT(std::exchange(reached, {}), ElementsAre(0, 1, 2, 0));

  Play({.looped = true, .afterLoop = Zel_EAfterLoop::Stop}, 3.f);
  RunSeconds(5.f);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, kEnd));
}

TEST(Bezier, DistancesAreFoundOnACurveThatStandsStillAtItsEnds) {
  const BezierSegment line{kZero, kZero, kRight * 8.f, kRight * 8.f};
  for (const float distance : {0.f, 1.f, 4.f, 7.5f, 8.f}) {
    EXPECT_NEAR(line.DeCasteljausAlgorithm(line.FindTValue(distance, 8.f)).x, distance, 0.02f);
  }
  EXPECT_EQ((BezierSegment{kUp, kUp, kUp, kUp}).FindTValue(0.f, 0.f), 0.f);
}

TEST(Bezier, ASmoothCurveKeepsItsEndsAndCutsTheCorner) {
  const std::array corner{kZero, kRight * 4.f, Vec3(4.f, 0.f, 4.f)};
  EXPECT_THAT(Curver::MakeSmoothCurve(corner, 0.4f), ElementsAre(corner[0], Vec3(3.f, 0.f, 1.f), corner[2]));
  EXPECT_EQ(Curver::MakeSmoothCurve(corner, 2.5f).size(), 6u);
  EXPECT_TRUE(Curver::MakeSmoothCurve({}, 3.f).empty());
}

}  // namespace
