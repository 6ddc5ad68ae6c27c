/*
 * Plays the operator's voice lines in the booted game and follows their side effects: the figure
 * on screen, its skin and animation, and the volume of the music. A briefing shows the figure and
 * lowers the music; both must be put back whether it ends, is interrupted or loses its scene. The
 * hurrying loop is different: it speaks a random line at intervals for as long as its condition
 * holds. The volume belongs to the audio controller and not to the scene, so it can still be read
 * after the scene has gone.
 */
#include "game/missions/dispatcher/operator.h"

#include "engine/animation/skeleton_animation.h"
#include "game/driving/sound/audio_controller.h"
#include "tests/framework/framework_fixture.h"

namespace {

using Lumo::AudioController;
using Lumo::StreamGroup;

const SkeletonData kFigure{.skins = {{"taxioperator"}, {"policeman"}, {"fireman"}},
                           .animations = {{"idle", 1.f}, {"talk1", 1.f}, {"talk2", 1.f}}};

class OperatorTest : public FrameworkTest {
 protected:
  static constexpr float kMusic = 0.8f;

  OperatorTest() {
    Boot();
    figure = GameObject::Create("Figure").Add<SkeletonAnimation>(SkeletonAnimation::Setup{.data = &kFigure});
    figure->gameObject.SetActive(false);
    dispatcher = GameObject::Create("Operator").Add<Operator>(Operator::Setup{.operatorAnimator = figure});
    AudioController::SetStreamsVolume(StreamGroup::MUSIC, kMusic);
  }

  void Brief(Action<> onEnd = {}) {
    // The last argument is the share the music is lowered to: 0.8 * 0.7 = 0.56 while the briefing
    // runs.
    dispatcher->PlayOperatorsSequenceSpeech(OperatorSkin::Police, briefing, onEnd, true, true, 0.7f);
  }

  static float Music() { return AudioController::GetGroupVolume(StreamGroup::MUSIC); }
  static float LengthOf(const char* clip) { return AudioController::GetSound(clip)->Length(); }
  std::string Animation() const { return figure->state.GetCurrent(0)->animation->name; }

  // Lines of the shipped voices, in sequences of the test's own.
  OperatorsPhrasesSequence briefing{{"pb-9", 0.1f}, {"pb-11", 1.f}};
  OperatorsPhrasesSequence policeHurrying{{"pb-14"}, {"pb-15"}, {"pb-16"}, {"pb-17"}};
  OperatorsPhrasesSequence wrongTurns{{"pb-6"}, {"pb-7"}, {"pb-8"}};
  OperatorsPhrasesSequence failure{{"pb-40"}};
  OperatorsPhrasesSequence taxiHurrying{{"pb-3"}, {"pb-4"}, {"pb-5"}};
  Ref<SkeletonAnimation> figure;
  Ref<Operator> dispatcher;
};

TEST_F(OperatorTest, BriefingShowsTheFigureAndLowersTheMusicUntilItsLastPause) {
  bool hasEnded = false;
  const float start = Time::Now();
  Brief([&] {
    hasEnded = true;
    // The end action starts new speech at once, and the checks after it show that the figure is
    // still hidden and the music still restored.
    dispatcher->PlayRandomSpeechInLoop([] { return true; }, policeHurrying, 10.f, 16.f, 5.f);
  });
  EXPECT_TRUE(figure->gameObject.ActiveSelf());
  EXPECT_EQ(figure->skeleton.SkinName(), "policeman");
  EXPECT_THAT(Animation(), testing::StartsWith("talk"));
  EXPECT_FLOAT_EQ(Music(), kMusic * 0.7f);

  ASSERT_TRUE(RunUntil([&] { return hasEnded; }));
  // The pauses after the two lines add up to 0.1 + 1 = 1.1 seconds, so the last line's pause
  // passes before the end action runs.
  EXPECT_NEAR(Time::Now() - start, LengthOf("pb-9") + LengthOf("pb-11") + 1.1f, 0.1f);
  EXPECT_FALSE(figure->gameObject.ActiveSelf());
  EXPECT_EQ(Animation(), "idle");
  EXPECT_FLOAT_EQ(Music(), kMusic);
}

TEST_F(OperatorTest, InterruptedBriefingGivesTheMusicBackAndHidesTheFigure) {
  // The third interruption is itself a sequence that passes 0.7, but with no skin and with `false`
  // before the share: the music stays at full volume and the figure hidden.
  const std::vector<std::function<void()>> interruptions{
      [&] { dispatcher->StopSpeech(false); }, [&] { dispatcher->PlaySingleRandomSpeech(wrongTurns, {}); },
      [&] { dispatcher->PlayOperatorsSequenceSpeech(OperatorSkin::None, failure, {}, true, false, 0.7f); }};
  for (const auto& interrupt : interruptions) {
    Brief([] { ADD_FAILURE() << "an interrupted briefing ran its end action"; });
    RunSeconds(1.f);
    interrupt();
    EXPECT_FLOAT_EQ(Music(), kMusic);
    EXPECT_FALSE(figure->gameObject.ActiveSelf());
    // Runs on to give a briefing that was not really stopped time to reach its end action, which
    // would fail the test.
    RunSeconds(12.f);
  }
}

TEST_F(OperatorTest, LeavingTheSceneDuringABriefingGivesTheMusicBack) {
  Brief();
  SwitchTo("MainMenu");
  EXPECT_FLOAT_EQ(Music(), kMusic);
}

TEST_F(OperatorTest, HurryingNeverRepeatsItselfNorTalksOverAVoiceAndEndsWithItsCondition) {
  // Gives the hurrying line now playing as a voice, or an empty text. "pb-1" is not among those
  // lines, so it counts as silence here.
  const auto heard = [this] {
    std::string clip;
    for (const OperatorsPhrase& phrase : taxiHurrying.Phrases) {
      if (AudioController::IsSoundPlaying(phrase.PhraseName, StreamGroup::VOICE)) clip = phrase.PhraseName;
    }
    return clip;
  };
  bool isLate = true;
  // Both bounds of the interval are 10, so the turns come evenly, the first of them after 1
  // second.
  dispatcher->PlayRandomSpeechInLoop([&] { return isLate; }, taxiHurrying, 10.f, 10.f, 1.f);
  Speak({"pb-1"});
  RunSeconds(1.5f);
  // The first turn has come due by now, but "pb-1" is holding the voice, so no hurrying line may
  // start.
  EXPECT_EQ(heard(), "");

  std::string last;
  for (int turn = 0; turn < 12; ++turn) {
    RunSeconds(10.f);
    EXPECT_THAT(heard(), testing::Not(testing::AnyOf("", last)));
    last = heard();
  }
  isLate = false;
  // The last line may still be sounding when the condition turns false, so only a different one
  // counts as a new turn. `RunUntil` giving up is the expected result.
  EXPECT_FALSE(RunUntil([&] { return !heard().empty() && heard() != last; }));
}

}  // namespace
