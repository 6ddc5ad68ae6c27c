/*
 * Sends several walkers along one three-point path from the random places they start at, and
 * checks that they all move at the same speed. Their positions are read after the first frame and
 * again half a second later.
 */
#include "game/shell/menu/menu_figures.h"

#include <gtest/gtest.h>

#include "engine/animation/skeleton_animation.h"
#include "tests/support/frames.h"

namespace {

const SkeletonData kFigure{.skins = {{"cat"}}, .animations = {{"walk_1_main", 1.f}}};

TEST(MenuCharacter, KeepsItsPaceFromWhereverItStarts) {
  // A unit apart per second on every leg.
  const auto point = [](float x) -> Ref<Transform> {
    Transform& place = GameObject::Create("Point").transform;
    place.SetPosition({x, 0.f, 0.f});
    return place;
  };
  const MenuCharacter::Setup path{
      .firstPoint = point(0.f), .secondPoint = point(10.f), .thirdPoint = point(20.f), .movingTime = 10.f};
  std::vector<Ref<Transform>> walkers;
  for (int walker = 0; walker < 8; ++walker) {
    GameObject& object = GameObject::Create("Walker");
    object.CreateChild("Figure").Add<SkeletonAnimation>(SkeletonAnimation::Setup{.data = &kFigure});
    object.Add<MenuCharacter>(path);
    walkers.push_back(object.transform);
  }
  RunFrames(1);
  std::vector<float> starts;
  for (const Ref<Transform> walker : walkers) starts.push_back(walker->Position().x);
  // The starts must lie on both sides of 5, or equal speeds would say little about where a walker
  // began.
  ASSERT_LT(std::ranges::min(starts), 5.f);
  ASSERT_GT(std::ranges::max(starts), 5.f);

  RunSeconds(0.5f);
  for (std::size_t walker = 0; walker < walkers.size(); ++walker) {
    // A walker that took the full 10 seconds for what is left of its leg would, from 5, cover only
    // 0.25 here.
    EXPECT_NEAR(walkers[walker]->Position().x - starts[walker], 0.5f, 0.03f) << "from " << starts[walker];
  }
}

}  // namespace
