/*
 * Works through the hidden menu for testers: the taps and the code that guard it, its switches,
 * its adverts, the overlay for errors, a notification and the clearing of data. Since most
 * controls are found by their labels, taps go through Labelled and TapLabel. The three runs share
 * saved data and must keep their order: the first leaves progress behind, the second sends a
 * notification, and the third finds both and clears the progress.
 */
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/engagement/ads/ads_manager.h"
#include "framework/engagement/hidden_menu/test_helper.h"
#include "framework/services/audio/audio_controller_base.h"
#include "platform/preferences.h"
#include "platform/services/store.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

using Lumo::AdsManager;
using Platform::AdPosition;

constexpr char kCode[] = "9264";

Platform::AdSettings& AdSettings() { return Platform::Adverts::Get().Settings(); }

// Finds the words anywhere within a text, unlike Labelled, which wants the whole label. The texts
// are compared with their markup, so a caller has to include tags such as <b>.
bool Shows(std::string_view words) {
  return std::ranges::any_of(FindComponents<Text>(),
                             [words](Ref<Text> text) { return text->GetText().find(words) != std::string::npos; });
}

/// The menu's controls have no names of their own.
GameObject& Labelled(Player& tester, std::string_view label) {
  // The first text that matches wins, and the control is the nearest Selectable above it. Fail
  // must not return, as there is no object to answer with after it.
  for (const Ref<Text> text : FindComponents<Text>()) {
    if (text->GetText() == label) return text->gameObject.GetInParent<Selectable>()->gameObject;
  }
  tester.Fail(fmt::format("there is no \"{}\"", label));
}

void TapLabel(Player& tester, std::string_view label) { tester.Tap(Labelled(tester, label)); }

// The second's wait lets the list come to rest, so that the next tap finds its label where it was
// looked up.
void Scroll(Player& tester, float from, float to) {
  tester.Swipe(Player::At(0.6f, from), Player::At(0.6f, to));
  tester.Wait(1.f);
}

/// Where a finger would reach the trigger, on the title of the settings. It is drawn as nothing, on purpose: the
/// grown-up who tests knows where it lies.
std::optional<Vec2> TriggerPlace() {
  const Ref<GameObject> trigger = Player::Find("HiddenMenuTrigger");
  const std::optional<Vec2> place = trigger ? Player::PlaceOf(*trigger) : std::nullopt;
  // Being in the scene is not enough: a click at that place must land on the trigger itself. If
  // something covers it, the answer is empty.
  if (!place || EventSystem::ClickTargetAt(*place) != trigger) return std::nullopt;
  return place;
}

void TapTrigger(Player& tester, int times) {
  // Opens the settings only if the trigger cannot be reached yet, so this can be called again
  // while they are still open.
  if (!TriggerPlace()) tester.Tap("Settings");
  // The settings come in with a pop, and the trigger with them.
  std::optional<Vec2> place;
  tester.WaitUntil(
      "the trigger is within reach and at rest",
      [&place] {
        // Compares the places of two polls in a row, so it takes at least two. At heights of 300,
        // 304 and 304.5 the second poll still sees a move of 4, and the third, with 0.5, ends the
        // wait. Tapping earlier could miss the moving trigger.
        const std::optional<Vec2> before = std::exchange(place, TriggerPlace());
        return place && before && Distance(*place, *before) < 1.f;
      },
      2.f);
  for (int tap = 0; tap < times; ++tap) tester.TapAt(*place);
}

// Six taps open the gate, and the scene must follow within a second.
void OpenGate(Player& tester) {
  ArriveAt(tester, "MainMenu");
  TapTrigger(tester, 6);
  tester.WaitForScene("HiddenMenu", 1.f);
}

void EnterCode(Player& tester, std::string keys) {
  tester.Tap("InputField");
  tester.Type(std::move(keys));
  tester.Shot("gate");
  TapLabel(tester, "Enter");
  tester.Wait(0.5f);
}

void IsKeptOut(Player& child) {
  ArriveAt(child, "MainMenu");
  // One tap fewer than OpenGate uses. The pause keeps these five apart from the six that follow,
  // and OpenGate begins by expecting the main menu, so a gate that had opened already would stop
  // the run there.
  TapTrigger(child, 5);
  child.Wait(8.f);
  OpenGate(child);
  EnterCode(child, "1234");
  child.Expect(!Shows("Clear data"), "a wrong code opens nothing");
  // Leaves the gate, because the next OpenGate starts from the main menu again.
  TapLabel(child, "Cancel");
}

void UsesControls(Player& tester) {
  for (const char* line : {"com.lumo.drivo", "Kelvo: <b>7.9.5</b>", "Inter delay:<b>90</b>",
                           "Rate Me after: <b>Game </b>scenes. With interval: <b>65</b> sec"}) {
    tester.Expect(Shows(line), fmt::format("the menu tells \"{}\"", line));
  }
  TapLabel(tester, "Debug Ads");
  tester.Expect(AdSettings().debugMode, "adverts are debugged");
  TapLabel(tester, "Debug Lumo");
  // The one channel Audio is asked in place of all of them.
  tester.Expect(Lumo::LumoDebugExtensions::IsEnabled(Lumo::LumoDebug::Audio), "everything is logged");
  TapLabel(tester, "Debug Lumo");
  TapLabel(tester, "Enable Music");
  tester.Expect(Lumo::Audio::AudioControllerBase::GetGroup(2).IsMuted(), "the music is off");
  TapLabel(tester, "Update bundles");
  TapLabel(tester, "Rate app");
  tester.Expect(dynamic_cast<Platform::LocalAppReview&>(Platform::AppReview::Get()).launches == 1, "the store asks");
  tester.Wait(1.f);
}

void UsesAdverts(Player& tester) {
  // The interval is zero while the menu is in use, though the menu's text gives the usual 90.
  // UsesTheMenu checks that 90 is back in force once the main menu is reached.
  tester.Expect(AdSettings().interstitialIntervalSeconds == 0, "interstitials need not wait");
  Scroll(tester, 0.25f, 0.9f);
  TapLabel(tester, "Interstitial");
  TapLabel(tester, "Rewarded");
  tester.WaitUntil("the reward comes", [] { return Shows("Reward received"); });
  TapLabel(tester, "Open Debugger 0");
  TapLabel(tester, "ValidateAd");
  // The two taps above must have left exactly two reports between them since the run began.
  tester.Expect(tester.CountLogged("Local adverts:") == 2, "the service reports on itself");
  TapLabel(tester, "Ad Right");
  tester.Shot("adverts");
  // Each of these buttons changes one direction only. From the right side this one leads to
  // TopRight, and Ad Left then leads to TopLeft, with the height kept.
  TapLabel(tester, "Ad Bot|Top");
  tester.Expect(AdsManager::GetAdPos() == AdPosition::TopRight, "the banner changes sides");
  TapLabel(tester, "Ad Left");
  tester.Expect(AdsManager::GetAdPos() == AdPosition::TopLeft, "the banner keeps to its side");
  TapLabel(tester, "Banner");
  Scroll(tester, 0.75f, 0.05f);
}

void ReadsAnError(Player& tester) {
  // Announced before it is logged, so that the run takes the error as intended.
  tester.ExpectError("A test of the overlay");
  Log::Error("A test of the overlay");
  tester.Wait(0.1f);
  tester.Shot("overlay");
  tester.TapAt(Player::At(0.07f, 0.41f));
  tester.Shot("errors");
  // With no current event system, the game's own controls get no touches while the log is open.
  // The tap after this has to close it, because PressPlay needs those controls again.
  tester.Expect(!EventSystem::Current(), "the log of errors takes the touches");
  tester.TapAt(Player::At(0.5f, 0.5f));
}

void UsesTheMenu(Player& tester) {
  IsKeptOut(tester);
  OpenGate(tester);
  EnterCode(tester, kCode);
  tester.Shot("menu");
  UsesControls(tester);
  UsesAdverts(tester);
  TapLabel(tester, "Test Helper");
  TapLabel(tester, "Close");

  ArriveAt(tester, "MainMenu");
  tester.Wait(1.5f);
  ReadsAnError(tester);
  tester.Expect(AdSettings().interstitialIntervalSeconds == 90, "the interval is back");
  tester.Expect(!AdsManager::GetBannerVisible(), "the main menu has no banner");
  PressPlay(tester);
  tester.Expect(static_cast<bool>(FindComponent<Lumo::HiddenInformation::TestHelper>()), "the overlay stays");
  // Asked at the very end, so that it covers the typing of the code and everything the run did
  // after it.
  tester.Expect(tester.CountLogged(kCode) == 0, "the code is never logged");
}

void SendsANotification(Player& tester) {
  OpenGate(tester);
  EnterCode(tester, kCode);
  tester.Expect(!Lumo::AdsManager::Current()->IsEnabled(Platform::AdFormat::Interstitial), "adverts stay off");
  // The tap ends the run, so it is made of steps that take no time.
  GameObject& push = Labelled(tester, "Test Push");
  tester.Expect(Player::CanTap(push), "\"Test Push\" can be pressed");
  // CanTap has just confirmed that the button has a place, so the result can be dereferenced. A
  // press and a release replace the usual tap to keep time from passing in between.
  tester.Press(*Player::PlaceOf(push));
  tester.Release();
  tester.WaitForQuit();
}

void ClearsData(Player& tester) {
  OpenGate(tester);
  EnterCode(tester, kCode);
  tester.Expect(Shows("Test Title"), "the notification is listed");
  tester.Shot("notification");
  const auto hasProgress = [] { return Platform::Preferences::HasKey("TutorialMissionIsCompleted"); };
  // Without this, the check after the clearing would also pass if there had never been any
  // progress. The key is there from the earlier runs, as this one does not skip the tutorial
  // itself.
  tester.Expect(hasProgress(), "there is progress to lose");
  TapLabel(tester, "Clear data");
  tester.Expect(!hasProgress(), "the progress is gone");
  TapLabel(tester, "Close");
  PressPlay(tester);
}

// Only the first run skips the tutorial. The others start from what it saved, and the last also
// tries the menu on a 4:3 screen.
const Scenario hiddenMenu("hidden-menu", {{.prepare = SkipTutorial, .play = UsesTheMenu},
                                          {.play = SendsANotification},
                                          {.prepare =
                                               [](Player::Setup& setup) {
                                                 setup.screen = {1024, 768};
                                               },
                                           .play = ClearsData}});

}  // namespace
