/*
 * Drives the warning panels and the toast through their static calls and lets frames pass to see
 * what stays on screen. Panels stack: a new one covers the one below, which returns once the newer
 * one has closed. The toast is a single message with its own timer, also used to show a download's
 * progress during a scene transition. The fixture registers both templates as resources before a
 * test shows anything.
 */
#include "content/framework/framework_content.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/interface/views/service_message.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/network/wait_allow_internet.h"
#include "framework/core/scenes/loadables/loadable_object.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace Lumo;
using Platform::Reachability;

class OverlaysTest : public FrameworkTest {
 protected:
  OverlaysTest() {
    Resources::Register("WarningPanel", Content::WarningPanelTemplate());
    Resources::Register("ServiceMessage", Content::ServiceMessageTemplate());
  }

  static GameObject& PartOfPanel(std::string_view path) {
    // Needs a panel to exist and the path to be right, since neither result is checked before it
    // is dereferenced.
    return WarningPanel::Instance()->transform.Find(path)->gameObject;
  }
  static bool IsToastUp() { return ServiceMessage::Instance() && ServiceMessage::Instance()->gameObject.ActiveSelf(); }
};

TEST_F(OverlaysTest, HideClosesOnlyTheNewestPanelAndTheOneBelowComesBack) {
  const Ref<WarningPanel> first = WarningPanel::Show("first", false, true);
  const Ref<WarningPanel> second = WarningPanel::Show("second", false, true);
  EXPECT_FALSE(first->gameObject.ActiveSelf());
  // While a panel is up, this call hands back the newest one instead of stacking a third.
  EXPECT_EQ(&WarningPanel::ShowWarningTryLater(true, false), second.Get());
  WarningPanel::Hide();
  // The panel counts as hidden at once, although its object lives on until it has finished
  // closing; only then does the first one return.
  EXPECT_FALSE(WarningPanel::IsShown());
  RunSeconds(0.6f);
  EXPECT_FALSE(second);
  EXPECT_TRUE(first->gameObject.ActiveSelf());
  EXPECT_EQ(WarningPanel::Instance(), first);
}

TEST_F(OverlaysTest, PanelThatIsClosingDoesNotComeBackWhenUncovered) {
  WarningPanel::Show("first", false, true);
  const Ref<WarningPanel> second = WarningPanel::Show("second", false, true);
  // The third panel closes first and the second starts to close 0.3 seconds later, while still
  // covered. When the third is gone the second must stay inactive, and after its own closing time
  // the first is on top.
  WarningPanel::Show("third", false, true).HideMessage();
  RunSeconds(0.3f);
  second->HideMessage();
  RunSeconds(0.3f);
  EXPECT_FALSE(WarningPanel::IsShown() || second->gameObject.ActiveSelf());
  RunSeconds(0.3f);
  EXPECT_EQ(PartOfPanel("Board/Message").Get<Text>()->GetText(), "first");
}

TEST_F(OverlaysTest, WhilePausedThePanelsTimerRunsAndTheToastsStandsStill) {
  Time::SetScale(0.f);
  // The panel's 3 seconds run in real time, so it is up at 2.9 and gone at 3.1. The toast's 2
  // seconds count game time, which stands still at scale 0, and start to run only when the scale
  // is back at 1.
  WarningPanel::Show("soon gone", true, false).HideMessage(3.f);
  ServiceMessage::Show("waiting", 2.f);
  RunSeconds(2.9f);
  EXPECT_TRUE(WarningPanel::IsShown());
  RunSeconds(0.2f);
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_TRUE(IsToastUp());

  Time::SetScale(1.f);
  RunSeconds(2.1f);
  EXPECT_FALSE(IsToastUp());
  ServiceMessage::Show("brief", 1.f);
  // The second message replaces the first, whose 1 second timer must not take it down. Shown for 0
  // seconds, it is still up after 2.
  ServiceMessage::Show("lasting", 0.f);
  RunSeconds(2.f);
  EXPECT_TRUE(IsToastUp());
}

TEST_F(OverlaysTest, DownloadShowsItsBytesInTheToastUntilItIsDoneOrTheTransitionIsStopped) {
  struct Download final : LoadableObject {
    // A quarter of 2048 bytes is 512, which the toast shows as 0.5 of 2 Kb. The instruction lasts
    // a second, so the toast can be caught while the download is under way.
    Download() : LoadableObject("download") { content_length = 2048; }
    float Progress() const override { return 0.25f; }
    Routine GetInstruction() override { co_await RealSeconds(1.f); }
  };
  Boot();
  std::make_shared<Download>()->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("MainMenu");
  ASSERT_TRUE(RunUntil(IsToastUp));
  EXPECT_EQ(ServiceMessage::Instance()->gameObject.GetInChildren<Text>()->GetText(),
            "0.5/2 Kb Please wait, the update is downloading.");
  FinishTransition();
  EXPECT_FALSE(IsToastUp());

  std::make_shared<Download>()->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("MainMenu");
  ASSERT_TRUE(RunUntil(IsToastUp));
  // Ends the transition in the middle of the download, so the toast has to be cleared without the
  // download ever finishing.
  TransitionHandler::Stop();
  RunFrames(2);
  EXPECT_FALSE(IsToastUp());
}

TEST_F(OverlaysTest, NetworkWaitExplainsItselfAndObeysTheChoiceAboutMobileData) {
  Reachability network = Reachability::NotReachable;
  // Captures `network` by reference, so an assignment to it below changes what the waiting routine
  // sees on its next look.
  Platform::Device().reachability = [&] { return network; };
  NetworkReachabilityHandler::isUseWiFiOnly = true;
  const RoutineHandle wait = CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading(), false);
  RunFrames(2);
  EXPECT_EQ(PartOfPanel("Board/Message").Get<Text>()->GetText(), "Waiting for network connection");

  const auto answerOnMobileData = [&](std::string_view button) {
    // Goes through no network to mobile data each time, with two frames for the routine to notice
    // each change, so the second answer meets the same situation as the first.
    for (const Reachability next : {Reachability::NotReachable, Reachability::CarrierData}) {
      network = next;
      RunFrames(2);
    }
    PartOfPanel(button).Get<Button>()->Press();
    RunSeconds(1.f);
    // The panel must be destroyed, not just hidden.
    EXPECT_FALSE(FindComponent<WarningPanel>());
  };
  answerOnMobileData("Board/Answers/Accept");
  // Accept leaves the routine waiting, which is why the question can be put a second time; Cancel
  // ends it.
  EXPECT_TRUE(wait.IsRunning());
  answerOnMobileData("Board/Answers/Cancel");
  EXPECT_FALSE(wait.IsRunning());
}

}  // namespace
