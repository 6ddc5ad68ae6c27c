/*
 * Sets the device's sleep timeout as scenes change, using the offer interface without ever
 * stepping in. A never-sleep instance turns the timeout off in IsEmpty and then reports itself
 * empty.
 */
#include "framework/core/scenes/offers/sleepless_scene_base_offer.h"

#include "platform/device.h"

namespace Lumo::inline SceneManagement {

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
  constexpr int kSleepSeconds = 60;
  Platform::SetSleepTimeout(neverSleep ? std::nullopt : std::optional(kSleepSeconds));
}

bool SleeplessSceneBaseOffer::IsEmpty() {
  if (!IsNeverSleepScreen()) return ScenesList().empty();
  SetSleepTimeout(true);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  // Once the list is empty the 60-second timeout is restored, since TryShow may not be asked
  // again.
  SetSleepTimeout(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

}  // namespace Lumo::inline SceneManagement
