/*
 * Draws random skins and animations for a skeleton figure and checks which names can come up. One
 * test calls the draw directly many times; the other lets a frame pass and looks at what the
 * component has done to its figure and to itself.
 */
#include "game/world/people/random_skeleton_animation.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/animation/skeleton_animation.h"
#include "tests/support/frames.h"

namespace {

using Options = RandomSkeletonAnimation::Setup;

const SkeletonData kFigure{.skins = {{"robber"}, {"cat"}, {"dog"}}, .animations = {{"sit", 2.f}, {"wave", 2.f}}};

RandomSkeletonAnimation& Randomised(Options setup) {
  GameObject& object = GameObject::Create("Figure");
  // The figure starts disabled, so that a later test can tell that the component switched it on.
  object.Add<SkeletonAnimation>(SkeletonAnimation::Setup{.data = &kFigure}).SetEnabled(false);
  return object.Add<RandomSkeletonAnimation>(std::move(setup));
}

TEST(RandomSkeletonAnimation, DrawsOnlyAmongTheSkinsThatAreNotIgnoredAndTheAnimationsInAnyCase) {
  struct Case {
    Options setup;
    std::set<std::string> skins;
    std::string_view animation;
  };
  // An expected skin of "" means that no skin was drawn. The animation is still chosen when all
  // skins are ignored or when drawing skins is off.
  const std::vector<Case> cases{
      {{.m_IgnoredSkins = {"robber"}}, {"cat", "dog"}, ""},
      {{.m_IgnoredSkins = {"robber", "cat", "dog"}, .m_RandomAnimations = {"sit"}}, {""}, "sit"},
      {{.m_RandomizeSkins = false, .m_RandomAnimations = {"wave"}}, {""}, "wave"},
  };
  for (const auto& [setup, skins, animation] : cases) {
    RandomSkeletonAnimation& randomiser = Randomised(setup);
    std::set<std::string> drawn;
    // With two skins allowed, forty draws miss one of them about once in 550 billion runs. No
    // frame passes in between, so the component has not yet removed itself.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(randomiser.RunAndGetName());
    EXPECT_EQ(drawn, skins);
    // The track is null when no animation was set, as in the first case.
    const TrackEntry* playing = randomiser.GetSkeletonAnimation()->state.GetCurrent(0);
    EXPECT_EQ(playing ? playing->animation->name : "", animation);
  }
}

TEST(RandomSkeletonAnimation, StartsItsFigureAndRemovesItselfUnlessToldOtherwise) {
  const Ref<RandomSkeletonAnimation> usual = Randomised({.m_RandomAnimations = {"wave"}});
  // Taken before the frame runs, because `usual` is empty afterwards and could not lead to its
  // figure.
  const Ref<SkeletonAnimation> figure = usual->GetSkeletonAnimation();
  const Ref<RandomSkeletonAnimation> kept = Randomised({.autoDestroy = false, .turnOffAnimatorOnAwake = true});
  RunFrames(1);

  EXPECT_FALSE(usual);
  EXPECT_TRUE(figure->Enabled());
  EXPECT_EQ(figure->state.GetCurrent(0)->animation->name, "wave");
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->GetSkeletonAnimation()->Enabled());
}

}  // namespace
