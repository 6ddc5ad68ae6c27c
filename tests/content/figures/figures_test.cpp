/*
 * Checks the animated animal and finger against what the game expects of them: names of animations
 * and skins, a single batch and true bounds in the poses sampled, and tracks that play over each
 * other undisturbed. Poses are sampled in two ways, by setting or advancing the animation state
 * directly and, for the speaker, by running frames so that its Animator drives the figure.
 */
#include "content/figures/figures.h"

#include <gmock/gmock.h>

#include "content/figures/speaker.h"
#include "engine/animation/skeleton_renderer.h"
#include "game/shell/tutorial/sequencer/tutorial_item.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace Content::Figures {
namespace {

TEST(Figures, HaveEveryNameThatTheGameAsksFor) {
  // clang-format off
  for (const char* name : {
      "Idle", "talk", "standIdleNeutral", "standIdle", "reads_standing_newspaper", "sitIdle2",
      "walk_1_main", "walk_2_main", "walkWithBag", "walkWithSuitCase", "idle", "talk1", "talk2", "talk_3",
      "CallTheTaxiWithCatFamily_CatDaughter_bag1", "CallTheTaxiWithCatFamily_CatDaughter_bag2",
      "CallTheTaxiWithCatFamily_CatDaughter_bagIdle2", "CallTheTaxiWithSuitCase", "CallTheTaxiWithSuitCaseIdle",
      "GetInTheCarWithSuitCase", "GetInTheCarWithCatFamily_CatDaughter_bag", "walkWithCatFamily_CatDaughter_bag",
      "TaxiOpenTheDoor", "TaxiOpenTheDoorFalling", "AskForHelpIdle_0", "AskForHelpIdle_1", "AskForHelpIdle_2",
      "Ladder", "dirty_walk", "HappyFire", "Happy", "Happy2"}) {
    EXPECT_TRUE(Animal().FindAnimation(name)) << name;
  }
  // clang-format on
  for (const char* name : {"taxioperator", "policeman", "fireman"}) EXPECT_TRUE(Animal().FindSkin(name)) << name;
  // The first entry is skipped, since None stands for no gesture and needs no animation.
  for (const auto& [gesture, name] : EnumNames(Tutorial::FingerAnimations::None).subspan(1)) {
    EXPECT_TRUE(Finger().FindAnimation(name)) << name;
  }
  // A passenger's voice is chosen by these words.
  EXPECT_THAT(TownSkins(), testing::Each(testing::ContainsRegex("(Papa|Mama|Son|Daughter)$")));
}

TEST(Figures, EveryPoseOfEverySkinIsOneBatchInsideItsBounds) {
  // Created before the figures, so that errors logged while they are built are caught as well.
  LogCapture log;
  GameObject& stage = GameObject::Create("Stage");
  for (SkeletonAnimation* figure : {&AddFigure(stage), &AddFinger(stage)}) {
    const SkeletonRenderer& renderer = *figure->gameObject.Get<SkeletonRenderer>();
    const auto checkSkin = [&] {
      for (const auto& animation : figure->Data().animations) {
        // Clears what the previous animation left, so that the poses measured belong to this one
        // alone.
        figure->state.ClearTracks();
        figure->state.SetAnimation(0, animation.name, Playback::Once);
        // Gathers the corners of all sampled poses of one animation. At steps of 0.17, an
        // animation one second long gives six poses, from 0 to 0.85.
        Bounds drawn;
        for (float time = 0.f; time < animation.duration; time += 0.17f) {
          figure->state.GetCurrent(0)->time = time;
          QuadList quads;
          renderer.FillQuads(quads);
          ASSERT_EQ(quads.Runs().size(), 1u);
          for (const Quad& quad : quads.Quads()) {
            for (const QuadVertex& corner : quad) drawn.Include(corner.position);
          }
        }
        // Bounds are boxes along the axes, so holding the lowest and highest corners means holding
        // everything between them.
        EXPECT_TRUE(renderer.LocalBounds().Contains(drawn.min) && renderer.LocalBounds().Contains(drawn.max))
            << figure->skeleton.SkinName() << " " << animation.name;
      }
    };
    // A figure without skins would never enter the loop below, so it is checked once as it is.
    if (figure->Data().skins.empty()) checkSkin();
    for (const auto& skin : figure->Data().skins) {
      figure->skeleton.SetSkin(skin.name);
      checkSkin();
    }
  }
  EXPECT_THAT(log.errors, testing::IsEmpty()) << "a picture is missing";
}

TEST(Figures, SayingGoodbyeLeavesTheWalkAndTheLuggageAlone) {
  SkeletonAnimation& figure = AddFigure(GameObject::Create("Stage"), {.animation = "walkWithSuitCase"});
  // Finds the first piece whose sprite name ends with `picture`. It throws when there is none, so
  // a call also tests that the picture is shown.
  const auto placementOf = [&](std::string_view picture) {
    for (const Skeleton::Piece& piece : figure.Pieces()) {
      if (piece.attachment->sprite.ends_with(picture)) return piece.placement;
    }
    throw std::runtime_error(std::string(picture) + " is not shown");
  };
  // The goodbye goes on track 1, over the walk on track 0.
  figure.state.SetAnimation(1, "talk_3", Playback::Once);
  figure.state.Advance(0.3f);
  const auto shoe = placementOf("shoe"), suitcase = placementOf("suitcase");
  // The open paw shows that the goodbye is really playing; without it the comparison below would
  // prove nothing.
  EXPECT_NO_THROW(placementOf("paw_open"));

  // The walk starts again without the goodbye and is advanced by the same 0.3, so both
  // measurements fall at the same point of the stride and can be compared exactly.
  figure.Initialize(true);
  figure.state.Advance(0.3f);
  EXPECT_EQ(placementOf("shoe"), shoe);
  EXPECT_EQ(placementOf("suitcase"), suitcase);
}

TEST(Figures, ASpeakerTalksOverItsIdlesAndMovesOnThroughThem) {
  SkeletonAnimation& figure = AddFigure(GameObject::Create("Stage"));
  Animator& animator = figure.gameObject.Add<Animator>(SpeakerController(
      {"Idle", "wave", "guard"}, [](Animator& leaving) { leaving.SetInteger("NexAnimationDirection", 1); }));
  // An empty track has no entry, which is given as an empty name.
  const auto playing = [&](int track) {
    const TrackEntry* entry = figure.state.GetCurrent(track);
    return entry ? entry->animation->name : "";
  };
  EXPECT_EQ(animator.Controller()->Clips().size(), 3u);

  animator.Play("wave", 0, 0.5f);
  animator.Play("talk_only_mouth", 1);
  RunSeconds(0.5f);
  EXPECT_EQ(playing(0), "wave");
  RunSeconds(3.f);
  // guard follows wave in the list given to the controller. The mouth on track 1 must talk on
  // while the idle below it changes.
  EXPECT_EQ(playing(0), "guard");
  EXPECT_EQ(playing(1), "talk_only_mouth");
  animator.Play("EmptyState", 1);
  RunFrames(2);
  EXPECT_EQ(playing(1), "");
}

}  // namespace
}  // namespace Content::Figures
