#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Lumo {

using SceneNames = std::set<std::string>;

enum class OfferReply {
  Skipped = 0,
  /// The transition was redirected to the offer's scene.
  ShownNoAds = 1,
  /// An advert is on screen, and the transition waits until it closes.
  ShowWithAds = 2,
};

/// Something that may step in while the screen is covered between two scenes.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  /// An offer that has nothing to do in this build is never listed.
  virtual bool IsEmpty() = 0;
  /// One that no longer applies is removed by the next walk.
  virtual bool IsValid() = 0;
  /// Higher is asked first.
  virtual int Priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual SceneNames ScenesList() const = 0;
  /// Empty for an offer without a scene of its own.
  virtual std::string OfferScene() const = 0;
};

inline namespace SceneManagement {

/// The game's own offers, which the loader creates when it first needs its list.
namespace InitializeSceneOfferAttribute {

/// Marking a class again changes nothing.
void Mark(const std::type_info& type, std::function<std::shared_ptr<ISceneOffer>()> create);

template <std::derived_from<ISceneOffer> T>
void Mark() {
  Mark(typeid(T), [] { return std::make_shared<T>(); });
}

}  // namespace InitializeSceneOfferAttribute

namespace SceneOfferExtension {

/// The offer is done: the player goes on to where it interrupted them.
void CompleteOffer(ISceneOffer& offer);

}  // namespace SceneOfferExtension
}  // namespace SceneManagement
}  // namespace Lumo
