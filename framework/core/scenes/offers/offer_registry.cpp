/*
 * Keeps scene offers sorted by priority and asks them, highest first, whether one takes over a
 * change of scene. Marked classes are stored as factories and turned into offers when the list is
 * first needed; AddOffer and RemoveOffer then edit that list. When an offer is shown without ads,
 * CheckAllOffers keeps the target as the suspended scene, and CompleteOffer switches to it if
 * there is no transition to hand the offer to.
 */
#include <typeindex>

#include "framework/core/scenes/loader_log.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace Lumo::inline SceneManagement {
namespace {

using Offer = std::shared_ptr<ISceneOffer>;

struct MarkedClass {
  std::type_index type;
  std::function<Offer()> create;
};

std::vector<MarkedClass> markedClasses;
/// None until it is first needed.
std::optional<std::vector<Offer>> offersList;
std::string suspendedScene;
std::string previousScene(SceneLoaderBase::none_scene);

void LogOffer(const ISceneOffer& offer, std::string_view message) {
  LoaderLog::Info("{}{}:{}", message, ShortTypeName(typeid(offer)), offer.OfferScene());
}

// Reads offersList unchecked, as do InsertByPriority and WalkOffers, so the list must have been
// created before they are called.
bool IsListed(const Offer& offer) { return std::ranges::find(*offersList, offer) != offersList->end(); }

// Keeps ascending order and puts a newcomer behind its equals. As the walk runs backwards, a
// second offer of priority 40 is asked before the first.
void InsertByPriority(const Offer& offer) {
  const auto lower = [](const Offer& x, const Offer& y) { return SceneLoaderBase::SortByPriority(*x, *y) < 0; };
  offersList->insert(std::ranges::upper_bound(*offersList, offer, lower), offer);
}

OfferReply WalkOffers(const std::string& current_scene, const std::string& target_scene) {
  // Over a copy: an offer may add and remove offers while it is asked.
  for (const Offer& offer : std::vector(offersList->rbegin(), offersList->rend())) {
    // Skips an offer that an earlier one removed during this walk. Offers added meanwhile aren't
    // in the copy and wait for the next walk.
    if (!IsListed(offer)) continue;
    if (!offer->IsValid()) {
      LogOffer(*offer, "Check Scene Offers removed invalid: ");
      std::erase(*offersList, offer);
      continue;
    }
    // Starts as Skipped so that a TryShow that throws leaves that value.
    OfferReply reply = OfferReply::Skipped;
    LoaderLog::Try("offer", [&] { reply = offer->TryShow(current_scene, target_scene); });
    if (reply == OfferReply::Skipped) continue;
    LogOffer(*offer, reply == OfferReply::ShowWithAds
                         ? "Scene Offer Shown with Ads: "
                         : "Scene Offer redirect to " + SceneLoaderBase::GetTargetSceneName() + ": ");
    return reply;
  }
  LoaderLog::Info("All Offers are checked and skipped");
  return OfferReply::Skipped;
}

}  // namespace

void InitializeSceneOfferAttribute::Mark(const std::type_info& type, std::function<Offer()> create) {
  // The first mark of a class wins. A class marked after the list was made gets no offer until
  // InitializeSceneOffers runs again.
  if (std::ranges::find(markedClasses, std::type_index(type), &MarkedClass::type) == markedClasses.end()) {
    markedClasses.push_back({type, std::move(create)});
  }
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  if (const auto transition = SceneLoaderBase::GetTransitionHandler()) {
    transition->CompleteOffer(offer);
  } else {
    LoaderLog::Info("Complete Offer and continue load: {}", suspendedScene);
    SceneLoaderBase::SwitchToScene(suspendedScene);
  }
}

void SceneLoaderBase::InitializeSceneOffers() {
  // The empty list goes in first: an offer calling AddOffer while it is being created would
  // otherwise start this function again. A repeated run discards offers that were added by hand.
  offersList.emplace();
  for (const MarkedClass& marked : markedClasses) {
    LoaderLog::Try("create offer", [&marked] {
      if (const Offer offer = marked.create(); !offer->IsEmpty()) InsertByPriority(offer);
    });
  }
  LoaderLog::Info("Initialize Scene Offers count: {}", offersList->size());
}

std::vector<Offer>& SceneLoaderBase::Offers() {
  if (!offersList) InitializeSceneOffers();
  return *offersList;
}

void SceneLoaderBase::AddOffer(Offer offer) {
  // Null, empty and already listed offers are ignored. Going through Offers() also creates the
  // list that InsertByPriority needs.
  if (!offer || offer->IsEmpty() || std::ranges::count(Offers(), offer) > 0) return;
  InsertByPriority(offer);
  LogOffer(*offer, "Add Scene Offer: ");
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
  if (!offer || !offersList) return;
  // Logged before the erase, which may free the offer if the list is its last owner.
  LogOffer(*offer, "Remove Scene Offer: ");
  std::erase_if(*offersList, [offer](const Offer& listed) { return listed.get() == offer; });
}

void SceneLoaderBase::RemoveOffersIf(const std::function<bool(const ISceneOffer&)>& matches) {
  if (!offersList) return;
  // The copy lets the predicate change the list and keeps each offer alive until it has been
  // logged.
  for (const Offer& offer : std::vector(offersList->rbegin(), offersList->rend())) {
    if (!matches(*offer)) continue;
    LogOffer(*offer, "Remove Scene Offer: ");
    std::erase(*offersList, offer);
  }
}

OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
  if (Offers().empty()) {
    LoaderLog::Info("Check Scene Offers skipped, offers not found");
  } else {
    LoaderLog::Info("Check Scene Offers found: {}", Offers().size());
  }
  const OfferReply reply = WalkOffers(current_scene, target_scene);
  // Any other reply clears the name, so an older suspended scene isn't resumed by mistake.
  suspendedScene = reply == OfferReply::ShownNoAds ? target_scene : "";
  TrySetPreviousSceneName(current_scene);
  return reply;
}

std::strong_ordering SceneLoaderBase::SortByPriority(const ISceneOffer& x, const ISceneOffer& y) {
  return x.Priority() <=> y.Priority();
}

// An offer's own scene is not recorded. Going from "Menu" through a listed offer's scene "Promo"
// to "Level" leaves "Menu" as the previous scene.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  if (std::ranges::count(Offers(), scene, &ISceneOffer::OfferScene) > 0) return false;
  previousScene = scene;
  return true;
}

const std::string& SceneLoaderBase::GetSuspendedSceneName() { return suspendedScene; }

const std::string& SceneLoaderBase::GetPreviousSceneName() { return previousScene; }

}  // namespace Lumo::inline SceneManagement
