/*
 * Drives the hidden menu as a user would, by taps, a typed code, button labels and the back key,
 * and reads the outcome from the active scene and the texts on screen. Control runs from a tapped
 * trigger to the access window and, with the right code, on to the menu scene. The first fixture
 * sets the code and boots to "MainMenu"; its helpers search whatever is loaded, so a step must
 * follow the one that brings up its control. The second fixture adds an overlay and touches it at
 * screen positions.
 */
#include "engine/render/screen.h"
#include "engine/time/frame_meter.h"
#include "engine/ui/input_field.h"
#include "framework/engagement/ads/ads_manager.h"
#include "framework/engagement/hidden_menu/access_gate_window.h"
#include "framework/engagement/hidden_menu/hidden_window.h"
#include "framework/engagement/hidden_menu/test_helper.h"
#include "framework/services/audio/audio_controller_base.h"
#include "tests/framework/services/services_fixture.h"
#include "tests/support/fingers.h"

namespace {

using namespace Lumo;
using testing::ElementsAre;
using testing::HasSubstr;
using Entry = Utility::HiddenMenuExtensionAttribute;
using Kind = Utility::HiddenMenuExtension;

class HiddenMenu : public ServicesTest {
 protected:
  HiddenMenu() {
    Settings().hidden_menu_access_code = "1357";
    Boot();
  }

  // Compares the whole text, not a part of it, and returns an empty reference when nothing
  // matches. Press() uses the result unchecked, so its label must be on screen at that moment.
  static Ref<Text> Showing(std::string_view words) {
    for (const Ref<Text> text : FindComponents<Text>()) {
      if (text->GetText() == words) return text;
    }
    return {};
  }
  static void Press(std::string_view label) {
    Showing(label)->gameObject.GetInParent<IPointerClickHandler>()->OnPointerClick({});
    RunFrames(10);
  }
  static void Enter(std::string code) {
    FindComponent<InputField>()->SetValue(std::move(code));
    Press("Enter");
  }
  static void OpenMenu() {
    HiddenInformation::ShowAccessWindow();
    Enter("1357");
  }
  static std::string SceneName() { return SceneManager::Active().Name(); }
  /// How many controls each line of the control area has.
  static std::vector<int> ControlLines() {
    // The area is found by its object name, "Vertical"; the counts come in the order of its
    // children, one number for each line.
    std::vector<int> counts;
    for (const Transform* line : GameObject::Find("Vertical")->transform.Children())
      counts.push_back(line->ChildCount());
    return counts;
  }
};

TEST_F(HiddenMenu, SixTapsMustComeWithinEightSeconds) {
  const Ref trigger = GameObject::Create("Trigger").Add<HiddenInformation>();
  const auto tap = [trigger](int times) {
    while (times-- > 0) trigger->OnPointerPick();
  };
  // The sixth tap comes 8.1 s after the first five, too late to complete them, so it counts as a
  // new first one. The nine taps on the inactive trigger add nothing. Four more make five, and the
  // last is the sixth, 7.9 s after the new first.
  tap(5);
  RunSeconds(8.1f);
  tap(1);
  RunSeconds(7.9f);
  trigger->active = false;
  tap(9);
  trigger->active = true;
  tap(4);
  EXPECT_EQ(SceneName(), "MainMenu");
  tap(1);
  RunFrames(1);
  EXPECT_EQ(SceneName(), "HiddenMenu");
  EXPECT_EQ(SceneManager::OpenScenes().size(), 1u);
}

TEST_F(HiddenMenu, WithoutACodeInTheSettingsNobodyGetsIn) {
  // An empty entry equals an empty setting, so a plain comparison would open the menu here.
  Settings().hidden_menu_access_code.clear();
  HiddenInformation::ShowAccessWindow();
  Enter("");
  EXPECT_FALSE(HiddenInformation::isOpened);
}

TEST_F(HiddenMenu, BothWaysBackEndInASceneThatTakesTouches) {
  HiddenInformation::ShowAccessWindow();
  RunFrames(2);
  EXPECT_TRUE(EventSystem::Current());
  Press("Cancel");
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_TRUE(EventSystem::Current());

  int loads = 0;
  OpenMenu();
  SceneManager::OnSceneLoaded.Add([&loads](const std::string&) { ++loads; });
  // This runs no frame, so the button is still there to be pressed. Two requests to leave must end
  // in one load.
  FindComponent<HiddenInformation::HiddenWindow>()->CloseWindow();
  Press("Close");
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(EventSystem::Current());
}

TEST_F(HiddenMenu, TheBackKeyLeavesTheGateAndTheMenuAsTheirButtonsDo) {
  const auto pressBack = [] {
    // The release is sent too; without it the key would still be held when the next press comes.
    for (const bool down : {true, false}) Input::Inject(Platform::KeyEvent{Platform::Key::Escape, down});
    RunFrames(10);
  };
  HiddenInformation::ShowAccessWindow();
  RunFrames(2);
  pressBack();
  EXPECT_EQ(SceneName(), "MainMenu");
  OpenMenu();
  // Without this the checks below would also pass if the menu had never opened.
  ASSERT_TRUE(FindComponent<HiddenInformation::HiddenWindow>());
  pressBack();
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_FALSE(FindComponent<HiddenInformation::HiddenWindow>());
  EXPECT_TRUE(EventSystem::Current());
}

TEST_F(HiddenMenu, ContributionsAreLaidOutInOrderAndOneThatFailsIsLeftOut) {
  const auto addControl = [](RectTransform& parent) { CanvasConstructor::AddButton(parent, "More", {}); };
  const auto addLine = [=](RectTransform& column) { addControl(CanvasConstructor::AddHorizontal(column)); };
  // With the framework's five, there are eight.
  for (const char* name : {"A", "B", "C"}) Entry::Mark({Kind::Utility, 0, name, addControl});
  Entry::Mark({Kind::GUILine, 0, "Line", addLine});
  HiddenInformation::onCreateGUI.Add(addLine);
  std::vector<float> tops;
  // A block is given its top and returns its bottom, here 40 lower, where the next block begins.
  const auto block = [&tops](RectTransform&, float top) { return tops.emplace_back(top) + 40.f; };
  Entry::Mark({Kind::GUIBlock, 1, "Last", block});
  Entry::Mark({Kind::GUIBlock, 2, "Broken", [](RectTransform&, float) -> float { throw std::runtime_error("no"); }});
  Entry::Mark({Kind::GUIBlock, 3, "First", block});

  OpenMenu();
  EXPECT_TRUE(log.TakeError("Hidden menu attach GUIBlock extension failed. Target: Broken"));
  // The eight utility controls wrap into 7 and 1 on the wide screen, and into 4 and 4 on the
  // narrow one below. The two contributed lines hold one control each and close the list both
  // times.
  EXPECT_THAT(ControlLines(), ElementsAre(4, 7, 1, 1, 1));
  constexpr float kBlocksTop = 5.f + 6 * 30.f + 5 * 70.f;
  // 5 + 180 + 350 puts the first block at 535 and the second at 575: the one that threw takes up
  // no height.
  EXPECT_THAT(tops, ElementsAre(kBlocksTop, kBlocksTop + 40.f));

  Press("Close");
  Screen::SetSize(720, 1280);
  OpenMenu();
  // Contributions stay registered between openings, so the broken one fails again and its error
  // has to be taken again.
  EXPECT_TRUE(log.TakeError("Broken"));
  EXPECT_THAT(ControlLines(), ElementsAre(4, 4, 4, 1, 1));
}

TEST_F(HiddenMenu, TheAdsPageFollowsRealAdverts) {
  auto& service = dynamic_cast<Platform::LocalAdverts&>(Platform::Adverts::Get());
  service.Settings().testAdMode = true;
  service.creativeId = "teddy";
  OpenMenu();
  ADS::AdsInterop::SetEnabledAds(ADS::AdTypeFlags::Everything);
  RunFrames(2);
  EXPECT_TRUE(Showing("Ready"));

  Press("Interstitial");
  EXPECT_TRUE(Showing("Visible"));
  RunSeconds(1.f);
  EXPECT_TRUE(Showing("Last Interstitial: Local(teddy)"));

  using Ending = Platform::LocalAdverts::Showing;
  for (const auto& [ending, status] : {std::pair{Ending::WatchedToEnd, "Reward received"},
                                       {Ending::ClosedEarly, "Reward failed"},
                                       {Ending::Fails, "Show failed: Internal error"}}) {
    // Set before the press, because it decides how the advert started by that press will end.
    service.showing = ending;
    Press("Rewarded");
    RunSeconds(1.f);
    EXPECT_TRUE(Showing(status)) << status;
  }

  Press("Banner");
  EXPECT_TRUE(Showing("Local(teddy)"));
  Press("Close");
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  RunSeconds(1.f);
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_FALSE(AdsManager::IsInterstitialReady()) << "the interval is back, and has begun anew";
}

class TestOverlay : public HiddenMenu {
 protected:
  /// In units of the overlay's button, from its top left corner at the start.
  static Vec2 At(float x, float y) { return {12.8f + x * 83.2f, 360.f - y * 43.2f}; }

  // Member initialisers run after the base constructor, so the application has already booted when
  // the overlay is created.
  HiddenInformation::TestHelper& overlay = GameObject::Create("Overlay").Add<HiddenInformation::TestHelper>();
};

TEST_F(TestOverlay, TheSliderSetsTheTimeScaleInHalvesWhereverTheButtonIsDragged) {
  // Moves the button down by three of its heights. The slider has to follow, so the next tap aims
  // at the same row.
  Finger::Drag(At(0.5f, 0.5f), At(0.5f, 3.5f));
  Finger::Tap(At(3.65f, 3.5f));
  EXPECT_EQ(Time::Scale(), 2.5f);
  EXPECT_TRUE(Audio::AudioControllerBase::GetGroup(0).HandleTimeScale());

  Finger::Tap(At(0.5f, 3.5f));
  // Lands where the slider was; had it still been open, the scale would have changed.
  Finger::Tap(At(1.2f, 3.5f));
  EXPECT_EQ(Time::Scale(), 2.5f) << "it was folded away";
}

TEST_F(TestOverlay, ItCountsAdvertsAndColoursTheFrameRate) {
  // One advert comes and goes; the repeated "not visible" must not raise the count.
  for (const bool visible : {true, false, false}) ADS::AdsInterop::SetFullscreenAdVisible(visible);
  for (const auto& [seconds, ending] : {std::pair{1.f / 60.f, " FPS: 60"},
                                        {0.04f, "<color=orange> FPS: 25</color>"},
                                        {0.f, "<color=red> FPS: 0</color>"}}) {
    // 1 / 0.04 gives 25. A frame time of zero has to show as 0 instead of being divided by.
    FrameMeter::Record(seconds);
    RunSeconds(1.1f);
    EXPECT_THAT(overlay.SystemInfo(), testing::AllOf(HasSubstr("Inter count 1\n"), testing::EndsWith(ending)));
  }
}

TEST_F(TestOverlay, ItsLogHoldsErrorsOnlyAndTakesTheTouchesWhileOpen) {
  Log::Warning("Not this");
  // The error comes from another thread. The join makes sure it has been logged before the frame
  // in which the overlay is to pick it up.
  std::thread([] { Log::Error("Broken\none\n\ntwo\nthree\nfour"); }).join();
  RunFrames(1);
  EXPECT_TRUE(log.TakeError("Broken"));
  EXPECT_EQ(overlay.ErrorsCount(), 1);
  // The first line becomes the heading, the blank line is dropped and three further lines are
  // kept, so "four" is cut off.
  EXPECT_EQ(overlay.ErrorsList(), "-- Broken\n > one\n > two\n > three\n\n");

  Finger::Tap(At(1.f, 1.5f));
  // While the log is open there is no current event system, so the interface beneath gets no
  // touches. The next tap closes the log and brings it back.
  EXPECT_FALSE(EventSystem::Current());
  Finger::Tap(At(5.f, 5.f));
  EXPECT_TRUE(EventSystem::Current());
}

}  // namespace
