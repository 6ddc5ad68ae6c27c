/*
 * Runs one showing of the rate dialog at a time, with all its data in a single State made on first
 * use. SetDialogueState opens a showing and arms awaitsAnswer; the widgets' events then lead to
 * OnStar, OnRate or OnClose. The first answer is taken by TakeAnswer, raises one stored count and
 * ends in Complete, which hides the dialog and then tells the listeners. The counts feed
 * IsValidEvaluation, which limits further showings.
 */
#include "framework/engagement/rating/rate_me_module.h"

#include <limits>
#include <sstream>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "framework/core/deferred/delayed_call_handler.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/engagement/rating/rate_me_widgets.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/localization/languages.h"
#include "framework/services/store/in_app_review.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace RateMePlugin::RateMeModule {
namespace {

using Languages::Language;

// The wait after a good star before it is sent without a press of the rate button.
constexpr float kAutomaticRatingSeconds = 1.f;

// Reads the preference once, when it is made, and writes it at each raise. A preference cleared
// during the run is therefore not noticed, and the next raise writes the held count plus one.
class StoredCount {
 public:
  explicit StoredCount(std::string_view key) : _key(key), _value(Platform::Preferences::GetCount(key)) {}

  int Value() const { return _value; }
  /// A count that was stored at its most stays there.
  void Raise() {
    if (_value < std::numeric_limits<int>::max()) ++_value;
    Platform::Preferences::SetInt(_key, _value);
    Lumo::NextFrameCall::SavePrefs();
  }

 private:
  // Only a view, so the key's characters must outlive the count, as the constants in the header
  // do.
  std::string_view _key;
  int _value;
};

void OnStar(bool positive, float x);
void OnRate();
void OnClose();

struct State {
  // The widgets are heard only from the first call of Module on. The handlers are not removed,
  // since the state lives until the program ends.
  State() {
    RateButtonScript::OnRateClicked.Add(&OnRate);
    CloseButton::OnClose.Add(&OnClose);
    StarScript::OnStarClicked.Add(&OnStar);
  }

  StoredCount countOfCloseDialog{prefCloseCountKey};
  StoredCount countOfNegativeReview{prefNegativeCountKey};
  StoredCount countOfPositiveReview{prefPositiveCountKey};
  float dialogInterval = 60.f;
  /// `ShowDialogue` is refused until then.
  float lastDialogTime = 0.f;
  DialogState dialogState = DialogState::Hide;
  Lumo::Audio::PlayingSound activeSound;
  RoutineHandle delayToAutoReciew;
  bool positive = false;
  Ref<GameObject> rate_me_panel;
  /// The dialog stays on the screen for a while after it was answered.
  bool awaitsAnswer = false;
};

State& Module() {
  static State state;
  return state;
}

std::string ResourcePath(std::string_view name) { return fmt::format("{}{}", resourcesFolderName, name); }

void ReportNotFound(std::string_view what) {
  Log::Error("{} not found in Resources/{} directory.", what, resourcesFolderName);
}

// The handle is emptied as it is stopped, so a finished or stopped wait is not stopped a second
// time.
void StopAutomaticRating() { std::exchange(Module().delayToAutoReciew, {}).Stop(); }

/// True the first time in a showing.
bool TakeAnswer() {
  StopAutomaticRating();
  return std::exchange(Module().awaitsAnswer, false);
}

void Complete() {
  // Hiding comes first, so listeners already find the dialog closed and the next interval running.
  // The rating survives the hiding and is reset only by the next showing.
  SetDialogueState(DialogState::Hide);
  OnCloseDialogue(Module().positive);
}

void OnStar(bool positive, float /*x*/) {
  if (!Module().awaitsAnswer) return;
  Module().positive = positive;
  // Each tap starts the wait anew: good stars at 0 and 0.6 seconds send the rating at 1.6. A low
  // star only cancels the wait and leaves the sending to the button.
  StopAutomaticRating();
  if (positive) Module().delayToAutoReciew = Lumo::DelayedCallHandler::Invoke(&OnRate, kAutomaticRatingSeconds, true);
}

// Reached from the button, from the wait after a good star and from OnClose. Without any star the
// rating counts as a low one, because a showing starts with positive false.
void OnRate() {
  if (!TakeAnswer()) return;
  if (Module().positive) {
    Module().countOfPositiveReview.Raise();
    Lumo::InAppReview::Launch(&Complete);
  } else {
    Module().countOfNegativeReview.Raise();
    Complete();
  }
}

void OnClose() {
  // Closing after a good star sends the rating and does not count as a close.
  if (Module().positive) return OnRate();
  if (!TakeAnswer()) return;
  Module().countOfCloseDialog.Raise();
  Complete();
}

/// It is made once, and starts switched off. Empty without the template.
Ref<GameObject> Panel() {
  Ref<GameObject>& panel = Module().rate_me_panel;
  if (panel) return panel;
  const Template* canvas = Resources::Find<Template>(ResourcePath("RateMeCanvas"));
  if (!canvas) {
    ReportNotFound("RateMeCanvas prefab");
    return {};
  }
  BuildAsleep([&] {
    panel = Instantiate(*canvas);
    panel->SetActive(false);
  });
  // The panel is kept in the state and used again, so it must outlive the scene it was made in.
  KeepAcrossScenes(*panel);
  return panel;
}

void Hide() {
  State& module = Module();
  // Hiding from outside uses up the answer too: no count is raised and OnCloseDialogue is not
  // called.
  TakeAnswer();
  // Must come before the state is set to Hide, or the interval would never start. Closed at second
  // 100 with an interval of 60, the dialog is due again after 160. Hiding it twice does not extend
  // this.
  if (IsVisible()) module.lastDialogTime = Time::Now() + module.dialogInterval;
  PlaySound(false);
  if (module.dialogState == DialogState::ShowPrefabOnly && module.rate_me_panel) module.rate_me_panel->SetActive(false);
  module.dialogState = DialogState::Hide;
}

/// A line is a language's name, one separator and the text.
std::optional<std::string> FindText(const std::string& table, Language language) {
  const std::string_view name = Languages::NameOf(language);
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    // For "English:Rate us" the name has 7 characters, so 8 are cut and "Rate us" is left. A line
    // with nothing after the name gives an empty text, which still counts as found.
    if (line.starts_with(name)) return line.erase(0, name.size() + 1);
  }
  return std::nullopt;
}

}  // namespace

bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
  if (!show) return SetDialogueState(DialogState::Hide);
  const bool isDue = Platform::Device().IsOnline() && Time::Now() > Module().lastDialogTime && IsValidEvaluation();
  // Ignoring the delay also skips the network check and the limits, but not the demand for a
  // mobile device in SetDialogueState.
  if (!ignoreInternalDelay && !isDue) return false;
  return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool SetDialogueState(DialogState state) {
  if (!Platform::Device().IsMobile()) return false;
  if (state == DialogState::Hide) {
    Hide();
    return false;
  }
  Module().positive = false;
  if (state == DialogState::ShowPrefabOnly) {
    const Ref<GameObject> panel = Panel();
    // Leaves before the state changes, so a missing template does not make the dialog count as
    // visible.
    if (!panel) return false;
    panel->SetActive(true);
  }
  Module().dialogState = state;
  Module().awaitsAnswer = true;
  return true;
}

bool IsVisible() { return Module().dialogState != DialogState::Hide; }

bool IsValidEvaluation() {
  const State& module = Module();
  return module.countOfPositiveReview.Value() <= 0 &&
         module.countOfNegativeReview.Value() < blockDialogAfterNegativeReviewLimit &&
         module.countOfCloseDialog.Value() < blockDialogAfterCloseLimit;
}

void SetPositive(bool positive) {
  // Ignored after the answer, so that the value sent to listeners matches the count that was
  // raised. Unlike a star, it starts no wait.
  if (Module().awaitsAnswer) Module().positive = positive;
}

std::string GetLocalisedText() {
  const std::optional<std::string> table = Resources::Read(ResourcePath("RateMeText"));
  if (!table) {
    ReportNotFound("RateMeText");
    return {};
  }
  for (const Language language : {Languages::GetLanguage(), Language::English}) {
    if (const auto text = FindText(*table, language)) return *text;
  }
  Log::Error("RateMeText have no text for English language.");
  return {};
}

AudioClipPtr GetLocalisedAudio() {
  const std::string name = fmt::format("rateme_{}", Languages::GetLanguageName());
  if (AudioClipPtr clip = AudioClip::Load(ResourcePath(name))) return clip;
  ReportNotFound("Sound " + name);
  return AudioClip::Load(ResourcePath("rateme_English"));
}

void PlaySound(bool play) {
  Lumo::Audio::PlayingSound& sound = Module().activeSound;
  // The old voice is stopped first, so that two never overlap.
  if (sound) sound.Stop();
  if (play) sound = Lumo::Audio::AudioControllerBase::Play(GetLocalisedAudio()).LikeVoice().Start();
}

// Takes effect at the next hiding; a moment already stored in lastDialogTime stays as it is.
void SetInterval(float delay) { Module().dialogInterval = delay; }

// Goes straight to the review, without the dialog, and raises no count, so it does not end the
// asking.
void RateApplication() { Lumo::InAppReview::Launch(); }

}  // namespace RateMePlugin::RateMeModule
