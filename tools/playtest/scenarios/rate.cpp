/*
 * Follows the dialog that asks for a rating through five runs: closed by its button, closed by the
 * back key, rated low, rated well, and then no longer shown. MeetDialog plays up to the question
 * and ExpectToGoOn checks the stored counts, the visits to the store and the way on to the garage.
 * The counts add up from run to run, so the expected numbers hold only in this order.
 */
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/services/audio/audio_controller_base.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services/store.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

/// How often the dialog was closed, and given a low and a good rating.
using Answers = std::array<int, 3>;

Answers StoredAnswers() {
  using Platform::Preferences::GetInt;
  // The order is that of Answers: {2, 1, 0} means closed twice, rated low once and never rated
  // well.
  return {GetInt("RateMeModule:closed"), GetInt("RateMeModule:negative"), GetInt("RateMeModule:positive")};
}

// The cast to a reference throws std::bad_cast if the review service is of another type, so a
// wrong setup cannot pass as zero launches.
int StoreReviews() { return dynamic_cast<Platform::LocalAppReview&>(Platform::AppReview::Get()).launches; }

/// Lets the time of a first mission run out, and sets off for a second.
void StartSecondMission(Player& child) {
  StartMission(child, MissionType::Taxi);
  child.WaitUntil("the time is up", IsFailedWindowOpen, 200.f);
  CloseResult(child);
  ExpectNextOffer(child);
  child.Tap("PolicePanel");
  child.Tap("StartMission");
  // Waits only until the game's scene is left, because what follows differs: the dialog in most
  // runs, the garage in the last.
  child.WaitUntil("the game is left", [] { return SceneManager::Active().Name() != "Game"; });
}

void MeetDialog(Player& child, const std::string& language, std::string_view question) {
  StartSecondMission(child);
  ArriveAt(child, "RateMeScene");
  child.Expect(Player::Find("Question")->Get<Text>()->GetText().starts_with(question), "it asks in " + language);
  child.Expect(Lumo::Audio::AudioControllerBase::IsSoundPlaying("rateme_" + language), "it speaks " + language);
  child.Wait(1.f);
  child.Shot("asking-" + language);
}

void ExpectToGoOn(Player& child, Answers answers, int reviews) {
  child.WaitForScene("ShopGarage", 5.f);
  child.Expect(StoredAnswers() == answers, "the answer is counted, once");
  child.Expect(StoreReviews() == reviews, "only a good rating leads to the store");
  LeaveGarage(child);
}

void Closes(Player& child) {
  MeetDialog(child, "English", "Ask a grown-up");
  // No star is chosen yet, so this tap must not send an answer; the dialog has to be still there
  // to be closed.
  child.Tap("Rate");
  child.Wait(1.f);
  child.ExpectCanTap("Close");
  // The place is looked up once, beforehand, since the button may be gone after the first tap.
  const Vec2 close = *Player::PlaceOf(*Player::Find("Close"));
  // A second finger goes down, the first taps, the second lifts and the first taps again, all on
  // the same spot; the count may still rise by only one.
  child.Press(close, 1);
  child.TapAt(close);
  child.Release(1);
  child.TapAt(close);
  ExpectToGoOn(child, {1, 0, 0}, 0);
}

void ClosesByTheBackKey(Player& child) {
  MeetDialog(child, "English", "Ask a grown-up");
  child.Back();
  ExpectToGoOn(child, {2, 0, 0}, 0);
}

void RatesLow(Player& child) {
  MeetDialog(child, "Russian", "Попроси взрослых");
  // The later star replaces the earlier one: five and then two must count as a low rating.
  child.Tap("Star5");
  child.Tap("Star2");
  child.Wait(2.f);
  child.Shot("two-stars");
  child.Tap("Rate");
  ExpectToGoOn(child, {2, 1, 0}, 0);
}

void RatesWell(Player& child) {
  MeetDialog(child, "English", "Ask a grown-up");
  // Four stars go on without a tap on Rate, count as a good rating and open the store once.
  child.Tap("Star4");
  child.Wait(0.5f);
  child.Shot("four-stars");
  ExpectToGoOn(child, {2, 1, 1}, 1);
}

void IsLeftInPeace(Player& child) {
  StartSecondMission(child);
  child.Expect(SceneManager::Active().Name() == "ShopGarage", "after a good rating nobody asks again");
}

void OnRussianTablet(Player::Setup& setup) {
  setup.screen = {1024, 768};
  // The language is written to the preferences before the run begins, so the dialog already asks
  // and speaks in it.
  Platform::Preferences::SetInt("CurrentLanguage", static_cast<int>(Platform::SystemLanguage::Russian));
}

void OnWideEnglishPhone(Player::Setup& setup) {
  setup.screen = {1600, 720};
  Platform::Preferences::SetInt("CurrentLanguage", static_cast<int>(Platform::SystemLanguage::English));
}

const Scenario rate("rate", {{.prepare = SkipTutorial, .play = Closes},
                             {.play = ClosesByTheBackKey},
                             {.prepare = OnRussianTablet, .play = RatesLow},
                             {.prepare = OnWideEnglishPhone, .play = RatesWell},
                             {.play = IsLeftInPeace}});

}  // namespace
