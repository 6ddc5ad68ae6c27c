/*
 * Presses the buttons of the sound test panel and checks that the scenes they start play and come
 * to an end. The panel belongs to a development build, so that flag has to be set before the
 * fixture builds the game scene.
 */
#include "engine/animation/sequencer.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/sound/audio_controller.h"
#include "game/missions/police/police_cutscene_controller.h"
#include "platform/device.h"
#include "tests/playing/city_fixture.h"

namespace {

/// Comes first among the bases, so that the game scene is built as a developer's build builds it.
struct DevelopmentBuild {
  DevelopmentBuild() { Platform::Device().development = true; }
};

class SoundTestPanel : private DevelopmentBuild, public CityTest {
 protected:
  // Opens the panel, presses one of its buttons and expects the panel to have closed by itself, so
  // the next call can open it again.
  void Press(std::string_view button) {
    child.Tap("SoundTestButton");
    child.Tap(button);
    EXPECT_FALSE(Player::Find("Panel")) << button;
  }
};

TEST_F(SoundTestPanel, TheTaxiButtonsBringAPassengerToTheCarAndLetOneOut) {
  for (const char* button : {"TaxiStart1", "TaxiFinish3"}) {
    Press(button);
    // Both scenes, the one with a passenger getting in and the one letting a passenger out, are
    // recognised by the sound of the door closing.
    EXPECT_TRUE(child.WaitAtMost(12.f, [] {
      return Lumo::AudioController::IsSoundPlaying("closed_door", Lumo::StreamGroup::FX);
    })) << button;
    child.Wait(4.f);
    // The camera has to be back in city mode before the next button is pressed.
    EXPECT_EQ(CameraController::instance->GetCameraMode(), CameraMode::City) << button;
  }
}

TEST_F(SoundTestPanel, ThePoliceButtonsPlayEachOfTheSixScenesToItsEnd) {
  const Ref<PoliceCutsceneController> scenes = FindComponent<PoliceCutsceneController>();
  for (const auto& [button, scene] : {std::pair{"PoliceStart1", "CarSteal"},
                                      {"PoliceStart2", "WeaponAttack"},
                                      {"PoliceStart3", "StealMoney"},
                                      {"PoliceFinish1", "StolenCarRaid"},
                                      {"PoliceFinish2", "WeaponedCarRaid"},
                                      {"PoliceFinish3", "CashReturn"}}) {
    Press(button);
    // A closing scene waits its delay of 0 s, which is a frame.
    ASSERT_TRUE(child.WaitAtMost(0.1f, [&scenes] { return scenes->CurrentDirector()->IsPlaying(); })) << button;
    // Keeps hold of this scene's director, so that the checks below follow the same one even if
    // the current one changes.
    const Ref<Director> director = scenes->CurrentDirector();
    EXPECT_THAT(director->gameObject.Name(), testing::HasSubstr(scene));
    // Waiting for the end keeps one scene from running into the next button.
    EXPECT_TRUE(child.WaitAtMost(15.f, [director] { return !director->IsPlaying(); })) << button;
  }
}

}  // namespace
