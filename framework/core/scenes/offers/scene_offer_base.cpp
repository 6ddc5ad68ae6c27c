/*
 * Decides whether an offer with its own scene may interrupt a transition, and redirects that
 * transition if so. TryShow runs the checks, asks OnShow and rewrites the loader's target; later
 * OnComplete restarts the interval and hands over to CompleteOffer. A transition must be
 * registered with the loader while TryShow runs, because the new target is stored in it.
 */
#include "framework/core/scenes/offers/scene_offer_base.h"

#include "engine/time/time.h"
#include "framework/core/scenes/loader_log.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "platform/device.h"

namespace Lumo::inline SceneManagement {

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) {
  return scene_name.empty() || scene_name == SceneLoaderBase::none_scene || !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) { return SceneManager::CanLoad(scene_name); }

std::string SceneOfferBase::TargetScene() { return SceneLoaderBase::GetTargetSceneName(); }

bool SceneOfferBase::IsEmpty() { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  const std::string offerScene = OfferScene();
  if (target_scene == offerScene) {
    LoaderLog::Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
                     offerScene);
    return OfferReply::Skipped;
  }
  if (current_scene == offerScene || (!allowOnSameScene && current_scene == target_scene)) return OfferReply::Skipped;
  if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

  const OfferReply reply = OnShow(current_scene);
  if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(offerScene);
  return reply;
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
  // The initial last_show_time is so low that the first showing passes. After a completion at 100
  // with the default 65, the check passes once the clock is above 165.
  return Time::Now() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  return Platform::Device().reachability() != Platform::Reachability::NotReachable &&
         ScenesList().contains(current_scene);
}

void SceneOfferBase::OnComplete() {
  // Stamped at completion, so time spent in the offer's scene does not count towards the interval.
  last_show_time = Time::Now();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

}  // namespace Lumo::inline SceneManagement
