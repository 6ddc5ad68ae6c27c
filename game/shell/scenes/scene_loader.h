#pragma once

#include <array>
#include <optional>

#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/utility/enum_names.h"
#include "platform/services/adverts.h"

namespace Lumo {

enum class Scenes { None = 0, MainMenu = 1, RateMeScene = 2, HomeADSBox = 4, NewAdsDemo = 5, Game = 6, ShopGarage = 7 };

/// These are the scenes' names.
constexpr std::array<EnumName<Scenes>, 7> EnumNames(Scenes) {
  return {{{Scenes::None, "None"},
           {Scenes::MainMenu, "MainMenu"},
           {Scenes::RateMeScene, "RateMeScene"},
           {Scenes::HomeADSBox, "HomeADSBox"},
           {Scenes::NewAdsDemo, "NewAdsDemo"},
           {Scenes::Game, "Game"},
           {Scenes::ShopGarage, "ShopGarage"}}};
}

/// The framework's loader, for this game's scenes. A negative duration means the settings' one.
class SceneLoader : public SceneLoaderBase {
 public:
  struct OnSceneLoadedEvent {
    using Handler = Action<Scenes /*from*/, Scenes /*to*/>;
    static void Add(Handler handler);
    static void Remove(const Handler& handler);
  };
  static constexpr OnSceneLoadedEvent OnSceneLoaded{};

  static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1.f, SceneManager::LoadMode mode = {});
  static Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration,
                                  SceneManager::LoadMode mode = {});
  /// A fade without a scene change; with `show_ads` it asks for an interstitial while the screen is dark.
  static Transition SimulateTransition(Action<> on_screen_obscured, bool show_ads, float override_duration = -1.f);

  /// `None` for a scene that is not in the list.
  static Scenes GetCurrentScene();
  static void OverrideBannerSettings(std::optional<bool> visible, Platform::AdPosition position);
};

}  // namespace Lumo
