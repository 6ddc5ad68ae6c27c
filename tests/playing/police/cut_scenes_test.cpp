/*
 * Plays the police missions' start and finish scenes in a loaded city and checks what they do to
 * the sound, the pause menu, the crowd and the figures in the picture. Most tests start a scene as
 * a routine on the controller, let a little time pass and then ask the audio controller which
 * groups are muted. That state is reached through static calls and is shared by the scene, the
 * menu and the test, so a scene has to give back what it silenced without losing what the player
 * switched off. The last test plays no scene and watches a single guard.
 */
#include "content/figures/figures.h"
#include "engine/animation/sequencer.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/driving/sound/audio_controller.h"
#include "game/missions/police/police_guard_behaviour.h"
#include "game/shell/progress/game_settings.h"
#include "tests/playing/police/police_fixture.h"
#include "tools/playtest/skills/screens.h"

namespace {

using enum Lumo::StreamGroup;
using testing::ElementsAre;

class PoliceCutScenes : public PoliceTest {
 protected:
  /// The pause menu asks for an ad, and the ads are not ready any sooner.
  PoliceCutScenes() { child.Wait(6.f); }

  // Strikes the audible groups from a fixed list, so the result keeps the order FX, VOICE, MUSIC,
  // AMBIENT, CUTSCENES. ElementsAre compares order too, so expectations must name the groups in
  // that order.
  static std::vector<Lumo::StreamGroup> Muted() {
    std::vector groups{FX, VOICE, MUSIC, AMBIENT, CUTSCENES};
    std::erase_if(groups, [](auto group) { return !Lumo::AudioController::GetGroup(group).IsMuted(); });
    return groups;
  }

  const Ref<PoliceCutsceneController> scenes = FindComponent<PoliceCutsceneController>();
};

TEST_F(PoliceCutScenes, HoweverAStartSceneEndsWhatThePlayerSwitchedOffStaysOff) {
  Lumo::AudioController::EnableMusic(false);
  // Waiting, skipping and destroying each have to restore the sound. Destroying must stay last,
  // because every pass starts its scene through the same controller.
  const std::vector<std::function<void()>> endings{[this] { child.Wait(10.f); }, [this] { scenes->SkipCutscene(); },
                                                   [this] { Destroy(scenes->gameObject); }};
  for (const auto& end : endings) {
    scenes->StartRoutine(scenes->PlayStartCutScene(Kind::CarStealing));
    child.Wait(0.7f);
    // CUTSCENES is missing from the muted groups on purpose: the scene's own car signal plays in
    // it and has to be heard.
    EXPECT_THAT(Muted(), ElementsAre(FX, VOICE, MUSIC, AMBIENT));
    EXPECT_TRUE(Lumo::AudioController::IsSoundPlaying("car_signal1", CUTSCENES));
    end();
    child.WaitFrames(2);
    EXPECT_THAT(Muted(), ElementsAre(MUSIC));
  }
}

TEST_F(PoliceCutScenes, LeavingAStartSceneThroughThePauseMenuGivesTheSoundBack) {
  for (const char* way : {"Reload", "Menu"}) {
    // The reference turns false once the old controller is destroyed, which tells that the scene
    // was really left. A plain pointer could not show that.
    const Ref<MissionsController> old = Missions();
    Begin(Kind::CarStealing);
    child.Tap("Pause");
    ASSERT_THAT(Muted(), ElementsAre(FX, VOICE, MUSIC, AMBIENT));
    child.Tap(way);
    child.WaitUntil("the scene is gone", [old] { return !old; });
    child.Wait(1.f);
    EXPECT_THAT(Muted(), testing::IsEmpty()) << way;
  }
}

TEST_F(PoliceCutScenes, MusicThatIsSwitchedOffDuringAStartSceneStaysOff) {
  Begin(Kind::CarStealing);
  child.Tap("Pause");
  // Music is tapped while the scene has already muted that group, so the player's choice has to be
  // remembered apart from the mute itself and applied when the scene ends.
  for (const char* button : {"Music", "Resume"}) child.Tap(button);
  SkipCutScene(child);
  EXPECT_THAT(Muted(), ElementsAre(MUSIC));
}

TEST_F(PoliceCutScenes, ThePauseMenuShowsWhatThePlayerChoseAndNotTheSilenceOfAStartScene) {
  struct Case {
    float volume;
    bool music;
    const char* shown;
  };
  for (const auto& [volume, music, shown] : {Case{1.f, true, "100%"}, Case{0.5f, false, "50%"}}) {
    SCOPED_TRACE(shown);
    GameSettings::SetSoundsVol(volume);
    Lumo::AudioController::EnableMusic(music);
    scenes->StartRoutine(scenes->PlayStartCutScene(Kind::CarStealing));
    child.Tap("Pause");
    // Without this the menu checks would prove little: the groups must be silent at the very
    // moment the menu still shows 100% or 50%.
    ASSERT_THAT(Muted(), ElementsAre(FX, VOICE, MUSIC, AMBIENT));
    EXPECT_EQ(Player::Find("VolumeRow/Value")->Get<Text>()->GetText(), shown);
    EXPECT_EQ(Player::Find("Switches/Row/Music")->Get<Toggle>()->IsOn(), music);
    child.Tap("Resume");
    scenes->SkipCutscene();
    child.WaitFrames(2);
  }
}

TEST_F(PoliceCutScenes, AFinaleLeavesTheSoundAloneAndASkippedOneGivesThePeopleBackAtOnce) {
  for (const Kind kind : {Kind::CriminalsCatch, Kind::CarStealing, Kind::MoneyGathering}) {
    scenes->StartRoutine(scenes->PlayFinishCutScene(kind, 0.f));
    child.Wait(1.f);
    // Held from before the skip, so that the same director can be found inactive afterwards.
    const Ref<Director> finale = scenes->CurrentDirector();
    ASSERT_TRUE(finale && finale->IsPlaying());
    EXPECT_FALSE(Player::Find("People/Crowd"));
    EXPECT_THAT(Muted(), testing::IsEmpty());
    scenes->SkipCutscene();
    child.WaitFrames(1);
    EXPECT_FALSE(finale->gameObject.ActiveSelf());
    EXPECT_TRUE(Player::Find("People/Crowd"));
  }
}

TEST_F(PoliceCutScenes, EveryoneAtTheCashReturnIsInColourAndStandsInThePictureRatherThanBeforeIt) {
  // As the mission flow does, which flattens the world for it.
  MissionsController::OnStartPlayStartPoliceCutScene();
  scenes->StartRoutine(scenes->PlayFinishCutScene(Kind::MoneyGathering, 0.f));
  child.Wait(0.1f);
  const Ref<Director> finale = scenes->CurrentDirector();
  ASSERT_TRUE(finale && finale->IsPlaying());
  child.Wait(6.f);
  const Camera& camera = *finale->transform.Parent()->gameObject.GetInChildren<Camera>();
  int seen = 0;
  // The step waits a second after each look, so the figures are examined about 6.1, 7.1 and 8.1
  // seconds into the scene.
  for (int look = 0; look < 3; ++look, child.Wait(1.f)) {
    for (const Ref<SkeletonAnimation> figure : finale->gameObject.GetAllInChildren<SkeletonAnimation>()) {
      const std::string name = figure->transform.Parent()->gameObject.Name();
      EXPECT_NE(figure->skeleton.color, Colors::kBlack) << name;
      const Rect place = OnScreen(*figure->gameObject.Get<SkeletonRenderer>(), &camera);
      // Figures outside the picture are left out of the placement checks and the count, though
      // their colour has been checked by then.
      if (!Overlap(place, {{}, Screen::Size()})) continue;
      ++seen;
      EXPECT_GT(camera.WorldToScreenPoint(figure->transform.Position()).y, 0.f) << name << " has its feet in view";
      EXPECT_LT(place.size.y, Screen::Size().y / 3.f) << name << " is no giant before the camera";
    }
  }
  // The clerk, the guard and the officer at least, at each look.
  EXPECT_GE(seen, 3 * 3);
}

TEST_F(PoliceCutScenes, AGuardFidgetsUnlessHeIsPaused) {
  GameObject& object = GameObject::Create("Guard");

  auto& figure = object.Add<SkeletonAnimation>(SkeletonAnimation::Setup{.data = &Content::Figures::Animal()});
  auto& guard = object.Add<PoliceGuardBehaviour>(PoliceGuardBehaviour::Setup{figure, "guard", {"salute"}});
  const auto isSaluting = [&figure] { return figure.state.GetCurrent(0)->animation->name == "salute"; };

  EXPECT_TRUE(child.WaitAtMost(15.1f, isSaluting));
  guard.StopAnimation();
  // A salute already under way may play out within 3 seconds. The 31 seconds that follow are more
  // than twice the 15.1 allowed for the first salute, so a guard still fidgeting would show it.
  EXPECT_TRUE(child.WaitAtMost(3.f, std::not_fn(isSaluting)));
  EXPECT_FALSE(child.WaitAtMost(31.f, isSaluting));
}

}  // namespace
