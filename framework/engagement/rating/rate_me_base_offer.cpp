/*
 * Ties the rate dialog to the offers shown between scenes. CanBeShown checks the limits and the
 * game's own conditions, OnShow opens the dialog state and listens for its close, and the close
 * completes the offer.
 */
#include "framework/engagement/rating/rate_me_base_offer.h"

#include <limits>

#include "framework/engagement/rating/rate_me_module.h"
#include "platform/device.h"
#include "platform/log.h"

namespace RateMePlugin {

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& infoBuilder) {
  infoBuilder +=
      fmt::format("Rate Me {}\n", createGameOffer ? createGameOffer()->Describe() : "is <b>not defined!</b>");
}

bool RataMeBaseOffer::IsEmpty() { return !Platform::Device().IsMobile() || SceneOfferBase::IsEmpty(); }

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  if (!RateMeModule::IsValidEvaluation()) {
    Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    return false;
  }
  // The game's hooks are asked last, and the first refusal stops the chain, so a hook cannot count
  // on being called each time.
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, TargetScene()) &&
         IsCanBeShown(current_scene);
}

Lumo::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return Lumo::OfferReply::Skipped;
  // Added only once the dialog state was accepted, and before the game's hook runs, so that a
  // close from within the hook is heard.
  RateMeModule::OnCloseDialogue.Add({this, &RataMeBaseOffer::OnDialogueClosed});
  OnShowDialog(current_scene, TargetScene());
  return SceneOfferBase::OnShow(current_scene);
}

std::string RataMeBaseOffer::Describe() {
  if (IsEmpty()) return "is <b>disabled!</b>";
  std::string scenes;
  for (const std::string& scene : ScenesList()) scenes += scene + " ";
  const float interval = Interval({});
  const std::string pace = interval == std::numeric_limits<float>::max()
                               ? "<b>Once per session</b>"
                               : fmt::format("With interval: <b>{}</b> sec", interval);
  return fmt::format("after: <b>{}</b>scenes. {}", scenes, pace);
}

void RataMeBaseOffer::OnDialogueClosed(bool /*positive*/) {
  // The event is shared with dialogs opened without an offer; a handler left behind would complete
  // this offer again when one of those closes.
  RateMeModule::OnCloseDialogue.Remove({this, &RataMeBaseOffer::OnDialogueClosed});
  OnComplete();
}

}  // namespace RateMePlugin
