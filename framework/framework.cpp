/*
 * Hands the framework's start-up functions and hidden-menu entries to the registries that will
 * call them later. A hook belongs to one of two phases, before or after the first scene; a menu
 * entry carries a type, a name and the function to call; a scene offer is marked by its class.
 * InstallHooks is the way in and goes through four groups, which share no state of their own.
 */
#include "framework/framework.h"

#include "engine/application.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/hidden_menu_extension.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/events/pause_manager.h"
#include "framework/core/scenes/fade/splash_movie.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/engagement/ads/banner_lifecycle.h"
#include "framework/engagement/ads/interstitial_offers.h"
#include "framework/engagement/hidden_menu/hidden_menu_ads_extension.h"
#include "framework/engagement/notifications/native_notifications.h"
#include "framework/engagement/rating/rate_me_base_offer.h"
#include "framework/services/analytics/analytics_backends.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/localization/localization_storage.h"
#include "framework/services/store/in_app_update.h"

namespace Lumo {
namespace {

using Phase = Application::HookPhase;
using Utility::HiddenMenuExtension;
using Utility::HiddenMenuExtensionAttribute;

// The next-frame agent and the splash movie belong to the phase before the first scene, the scene
// loader and the pause manager to the phase after it.
void InstallCore() {
  // Made up front, because other threads can only add to its queue.
  Application::AddHook(Phase::BeforeFirstScene, [] { NextFrameCall::CheckAgent(); });
  Application::AddHook(Phase::BeforeFirstScene, &SplashMovie::Play);
  Application::AddHook(Phase::AfterFirstScene, &SceneLoaderBase::StaticAwake);
  Application::AddHook(Phase::AfterFirstScene, &PauseManager::StaticAwake);

  // Designated initialisers must follow the order in which the fields are declared: type,
  // priority, name, operation. A field that is left out, as priority is in many entries below,
  // takes its default.
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::Utility,
                                      .priority = 100,
                                      .name = "Lumo.LumoDebugExtensions.AddDebugToggleToHiddenMenu",
                                      .operation = &LumoDebugExtensions::AddDebugToggleToHiddenMenu});
}

// The two analytics backends start in different phases, the engine's before the first scene and
// the cloud's after it. An event logged in between therefore reaches the engine backend but not
// the cloud one.
void InstallServices() {
  Application::AddHook(Phase::BeforeFirstScene, &InAppUpdate::Init);
  // Registering this backend also starts the watch on scene changes, so screens are followed from
  // this phase on.
  Application::AddHook(Phase::BeforeFirstScene, &AnalyticsEngineLog::Subscrbe);
  Application::AddHook(Phase::AfterFirstScene, &Localization::InitLocalization::Init);
  Application::AddHook(Phase::AfterFirstScene, &AssetBundles::BundlesManager::StaticAwake);
  Application::AddHook(Phase::AfterFirstScene, &CloudServices::AnalyticsCloudLog::Subscribe);

  // The name is plain text that the compiler does not compare with the operation, so renaming the
  // function means changing the string by hand.
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::Utility,
                                      .name = "Lumo.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu",
                                      .operation = &Audio::AudioControllerBase::AddMuteMusicToHiddenMenu});
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::Utility,
                                      .name = "Lumo.AssetBundles.BundlesManager.AddReloadBundlesToHiddenMenu",
                                      .operation = &AssetBundles::BundlesManager::AddReloadBundlesToHiddenMenu});
}

void InstallAds() {
  Application::AddHook(Phase::AfterFirstScene, &AdsManager::AwakeManager);
  Application::AddHook(Phase::AfterFirstScene, &ADS::SmallBannerLifecycle::StaticAwake);
  // An offer is identified by its class, as a template argument, instead of by a string and a
  // function pointer.
  InitializeSceneOfferAttribute::Mark<InterstitialAdsOffer>();
  InitializeSceneOfferAttribute::Mark<PromoInterAdOffer>();

  using Page = ADS::HiddenMenuAdsExtension;
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::BuildInfo,
                                      .priority = 100,
                                      .name = "Lumo.ADS.HiddenMenuAdsExtension.AddAdsInfo",
                                      .operation = &Page::AddAdsInfo});
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::Utility,
                                      .name = "Lumo.ADS.HiddenMenuAdsExtension.AddDebugModeToggle",
                                      .operation = &Page::AddDebugModeToggle});
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::GUIBlock,
                                      .priority = -100,
                                      .name = "Lumo.ADS.HiddenMenuAdsExtension.OnCreateMenu",
                                      .operation = &Page::OnCreateMenu});
  // Unlike the other entries, this one is filed under the closing of the menu and not under a part
  // of its contents.
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::OnClosed,
                                      .name = "Lumo.ADS.HiddenMenuAdsExtension.OnClosedMenu",
                                      .operation = &Page::OnClosedMenu});
}

// These features add menu entries here and no start-up hooks.
void InstallRatingAndNotifications() {
  // The class really is spelled RataMeBaseOffer, in the string as in the code, so a change of
  // spelling has to reach both.
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::BuildInfo,
                                      .name = "RateMePlugin.RataMeBaseOffer.AddRateMeInfoToHiddenMenu",
                                      .operation = &RateMePlugin::RataMeBaseOffer::AddRateMeInfoToHiddenMenu});
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::BuildInfo,
                                      .name = "Lumo.NativeNotifications.AddActiveNotificationInfoToHiddenMenu",
                                      .operation = &NativeNotifications::AddActiveNotificationInfoToHiddenMenu});
  HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::Utility,
                                      .name = "Lumo.NativeNotifications.AddTestButtonToHiddenMenu",
                                      .operation = &NativeNotifications::AddTestButtonToHiddenMenu});
}

}  // namespace

// Nothing here guards against a second call, which would hand over each hook and entry again.
void InstallHooks() {
  InstallCore();
  InstallServices();
  InstallAds();
  InstallRatingAndNotifications();
}

}  // namespace Lumo
