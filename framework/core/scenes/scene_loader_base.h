#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/scenes/loadables/loadable.h"
#include "framework/core/scenes/offers/scene_offer.h"
#include "framework/core/scenes/transitions/transition_handler.h"
#include "framework/core/settings/lumo_settings.h"

namespace Lumo::inline SceneManagement {

/// The only road from one scene to another. It runs one transition at a time, and keeps the offers that may step in
/// and the loadables that must be waited for. All static: it is a class so that a game can derive its own binding.
class SceneLoaderBase {
 public:
  using Transition = std::shared_ptr<TransitionHandler>;

  static constexpr std::string_view zero_scene = "InitScene";
  static constexpr std::string_view none_scene = "None";
  static constexpr std::string_view transition_simulation = "Simulation-Scene";

  /// The screen has just been covered.
  static inline SafeEvent<> OnScreenObscured;
  /// From 0 to 1.
  static inline Event<float> OnLoadProgressChange;

  // Each of these answers the transition that is now registered: the new one, which starts at the next frame and can be
  // set up until then; the running one, when the request was refused for it; null for a bad target.
  // A negative duration means the settings' one. The target always replaces the open scenes, whatever the mode.

  static Transition SwitchToScene(std::string_view target_scene, float fade_duration = -1.f,
                                  SceneManager::LoadMode mode = {});
  static Transition SwitchToScene(std::string_view target_scene, TransitionMethod transition_type, float fade_duration,
                                  SceneManager::LoadMode mode = {});
  /// Unloads the current scene before the target is loaded.
  static Transition SwitchViaEmpty(std::string_view target_scene);
  /// A black fade without a scene change. The first action runs as the fade back begins, with the loader idle.
  /// After `show_ads` the transition waits until the ad state reports no fullscreen advert.
  static Transition SimulateTransition(Action<> on_screen_obscured, Action<> show_ads, float override_duration = -1.f);
  /// The same under a name, asking the scene offers.
  static Transition SimulateTransition(std::string name, Action<> on_screen_obscured, float override_duration = -1.f);
  static Transition ApplyTransition(Transition handler);

  static bool IsLoadingLevel();
  static Transition GetTransitionHandler();
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  /// The active scene's name while idle.
  static std::string GetTargetSceneName();
  static void SetTargetScene(std::string scene);
  /// The target that an offer interrupted; empty when the last walk did not redirect.
  static const std::string& GetSuspendedSceneName();
  /// Never an offer's own scene.
  static const std::string& GetPreviousSceneName();
  /// Case is ignored.
  static bool IsSceneActive(std::string_view scene_name);
  static const std::string& FirstScene();
  static float TransitionDuration();

  /// Load-time hook: leaves the start-up scene at the end of its first frame.
  static void StaticAwake();
  static void SwithToFirstScene();

  // For the transitions.
  static void ScreenObscured();
  static void ChangeLoadProgress(float percent);
  static void CompleteTransition();

  // Offers.

  /// Creates the marked offers. It happens by itself when they are first needed.
  static void InitializeSceneOffers();
  /// An empty offer and one already listed are ignored.
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const ISceneOffer* offer);
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    return FirstOfType<T>(Offers());
  }
  template <class T>
  static void RemoveOffers() {
    RemoveOffersIf([](const ISceneOffer& offer) { return dynamic_cast<const T*>(&offer) != nullptr; });
  }
  /// Asks the offers from the highest priority down, until one steps in.
  static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
  static bool TrySetPreviousSceneName(const std::string& scene);
  /// The order of the list: by priority alone, so offers of equal priority keep no order between them.
  static std::strong_ordering SortByPriority(const ISceneOffer& x, const ISceneOffer& y);

  // Loadables.

  /// The next transition waits for it. One that is done is ignored.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const ILoadable* loadable);
  /// Disposes of every queued loadable of that name.
  static void RemoveLoadable(std::string identifier);
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    return FirstOfType<T>(Loadables());
  }
  static bool IsResourcesAreWaiting();
  /// Runs the queue and reports its progress. With nothing to wait for it takes one frame.
  static Routine LoadResourcesAction();
  /// Takes down the toast of a run of the queue.
  static void HideLoadingMessage();

 private:
  class LoadResources;

  template <class T, class List>
  static std::shared_ptr<T> FirstOfType(const List& list) {
    for (const auto& entry : list) {
      if (auto match = std::dynamic_pointer_cast<T>(entry)) return match;
    }
    return nullptr;
  }

  /// Lowest priority first.
  static std::vector<std::shared_ptr<ISceneOffer>>& Offers();
  static void RemoveOffersIf(const std::function<bool(const ISceneOffer&)>& matches);
  static std::vector<std::shared_ptr<ILoadable>>& Loadables();
};

}  // namespace Lumo::inline SceneManagement
