/*
 * Holds a routine back until the network may be used, one Step per frame. Each step reads the
 * network state, ends the wait if that state is allowed or the caller's first predicate turns
 * false, and otherwise manages a single WarningPanel. All waits share isUseWiFiOnly, which the
 * panel's buttons can change, so a choice made there counts from the next step.
 */
#include "framework/core/network/wait_allow_internet.h"

#include "framework/core/interface/views/warning_panel.h"
#include "framework/services/localization/languages.h"
#include "framework/services/localization/localization_manager.h"

namespace Lumo {
namespace {

using Platform::Reachability;

// The default argument is evaluated at each call, so the text follows the language chosen at that
// time.
std::string Translated(const char* english, const char* russian,
                       Languages::Language language = Languages::GetLanguage()) {
  return language == Languages::Language::Russian ? russian : english;
}

constexpr const char* kWaitEnglish = "Waiting for network connection";
constexpr const char* kWaitRussian = "Ожидание сетевого подключения";

bool Holds(const WaitAllowInternet::Predicate& predicate) { return !predicate || predicate(); }

WarningPanel& RecommendWiFi() {
  const Ref<WarningPanel> panel = WarningPanel::Show(
      Translated("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"), true, true);
  const auto takeChoice = [panel] {
    // With no toggle value to read, the flag keeps its setting.
    if (const auto choice = panel->TryGetToggleValue()) WaitAllowInternet::isUseWiFiOnly = *choice;
  };
  return panel->SetToggle(Translated("Using WiFi only", "Использовать WiFi сеть"), nullptr, true)
      .OnAccept(takeChoice, true)
      .OnCancel(&WaitAllowInternet::WarningMessageCancel, true);
}

}  // namespace

std::string WaitAllowInternet::LangTextWaitNetworcConnection() { return Translated(kWaitEnglish, kWaitRussian); }

bool WaitAllowInternet::Step() {
  const Reachability reachability = Platform::Device().reachability();
  // Cancelling the WiFi panel clears the flag, so mobile data then passes here and the wait ends.
  const bool isAllowed =
      reachability == Reachability::LocalNetwork || (reachability == Reachability::CarrierData && !isUseWiFiOnly);
  if (isAllowed || !Holds(_isStillWaitReachable)) {
    HideMessage();
    return false;
  }
  // The exchange stands first so that the state is recorded on every waiting step. A change only
  // closes the old panel; a new one opens on a later step that finds the same state. The first
  // step always counts as a change, as nothing is recorded yet.
  if (std::exchange(_currentReachability, reachability) != reachability || !Holds(_isDisplayDialog)) {
    HideMessage();
  } else if (!_dialogVisible) {
    ShowMessage(reachability);
  }
  return true;
}

void WaitAllowInternet::HideMessage() {
  if (const Ref<WarningPanel> open = std::exchange(_panel, {})) open->HideMessage();
  // Lets the panel open again after a network change or a spell with the display predicate false,
  // even if the player had closed it.
  _dialogVisible = false;
}

void WaitAllowInternet::ShowMessage(Reachability reachability) {
  // Mobile data gets this far only while isUseWiFiOnly is set, hence the panel that offers to
  // change it.
  _panel = reachability == Reachability::CarrierData
               ? RecommendWiFi()
               : WarningPanel::Show(LangTextWaitNetworcConnection(), true, true).SetEndlessProgress(true);
  _dialogVisible = true;
}

std::string NetworkReachabilityHandler::LangTextWaitNetworcConnection() {
  return Translated(kWaitEnglish, kWaitRussian, LocalizationManager::GetLanguage());
}

Routine NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Predicate isStillWaitReachable,
                                                     WaitAllowInternet::Predicate isDisplayDialog) {
  // The wait lives in the routine's own frame, so its state lasts between steps. If the network is
  // allowed at once, no frame is spent.
  WaitAllowInternet wait(std::move(isStillWaitReachable), std::move(isDisplayDialog));
  while (wait.Step()) co_await NextFrame();
}

}  // namespace Lumo
