/*
 * Checks the advertising layer against a local advert service whose outcomes and timing the tests
 * set. Requests go through AdsManager, and their callbacks append words to one list, so that the
 * order and number of answers can be compared as a whole. Scene changes drive the rest:
 * interstitials and promotions appear on the way out of a scene, and the banner follows the scene,
 * the overrides and other views. The enabled kinds of advert are set after the boot, once the
 * manager exists.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/engagement/ads/banner_lifecycle.h"
#include "framework/engagement/ads/banner_listener.h"
#include "framework/engagement/ads/interstitial_offers.h"
#include "framework/engagement/ads/revenue_level_analytics.h"
#include "framework/services/analytics/analytics_manager.h"
#include "platform/preferences.h"
#include "platform/services/remote_values.h"
#include "tests/framework/services/services_fixture.h"

namespace {

using namespace Lumo;
using namespace Lumo::ADS;
using Showing = Platform::LocalAdverts::Showing;
using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public ServicesTest {
 protected:
  // Runs before the boot, so the service has its settings when the advertising layer is set up.
  // The interval of 0 lets interstitials follow one another without a pause.
  Ads() {
    AddScene("Game");
    service.Settings().interstitialIntervalSeconds = 0;
    service.Settings().testAdMode = true;
  }

  static void SetUpWith(AdTypeFlags kinds) {
    Boot();
    // A failed ASSERT leaves just this function; the test that called it goes on.
    ASSERT_TRUE(RunUntil([] { return AdsManager::Current() != nullptr; }));
    AdsInterop::SetEnabledAds(kinds);
    RunSeconds(1.f);
  }

  Action<> Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
  // Each request adds one word, success or fail, so the length of the list shows whether an answer
  // is missing or doubled.
  bool RequestReward() { return AdsManager::TryShowRewardedVideoAd(Note("success"), Note("fail")); }
  static bool IsBannerOn() { return AdsManager::BannerView()->IsActive(); }

  // Put in place as the member is initialised, which comes before the constructor body that
  // changes its settings.
  Platform::LocalAdverts& service = Platform::Adverts::Replace<Platform::LocalAdverts>();
  std::vector<std::string> heard;
};

TEST_F(Ads, WithNoKindEnabledRequestsAreAnsweredAtTheNextFrameAndNothingShows) {
  AdsManager::OnInterstitialShown.Add(Note("shown"));
  AdsManager::OnInterstitialClosed.Add(Note("closed"));
  AdsInterop::OnFullscreenAdVisibilityChanged.Add([this](bool on) { heard.push_back(on ? "flag on" : "flag off"); });
  SetUpWith(AdTypeFlags::None);
  EXPECT_EQ(service.Settings().consent, Platform::AdConsent::Denied);
  // The answers must not depend on scaled time, as a game may be paused while it asks.
  Time::SetScale(0.f);

  AdsManager::ShowInterstitial();
  EXPECT_TRUE(RequestReward());
  EXPECT_THAT(heard, IsEmpty());
  RunFrames(1);
  // Nobody hears "shown", yet "closed" and "flag off" still come, so code that waits for either
  // goes on. The reward is granted without an advert.
  EXPECT_THAT(heard, ElementsAre("closed", "flag off", "success", "flag off"));

  SwitchTo("Game");
  AdsManager::ShowSmallBanner();
  SwitchTo("MainMenu");
  EXPECT_EQ(service.impressions, 0);
}

TEST_F(Ads, AFailedSetUpLeavesNobodyWaiting) {
  // Set-up fails on this platform. While rewarded adverts are off a request is still granted; once
  // they are on it is refused, but its callback comes all the same, a frame later.
  Platform::Device().platform = Platform::RuntimePlatform::LinuxPlayer;
  Boot();
  RunSeconds(6.f);
  EXPECT_TRUE(log.TakeError("Lumo ADS"));
  EXPECT_TRUE(AdsManager::IsAdReady(AdFormat::Rewarded)) << "rewarded adverts are off";
  EXPECT_TRUE(RequestReward());
  RunFrames(1);
  AdsInterop::SetEnabledAds(AdTypeFlags::Rewarded);
  EXPECT_FALSE(RequestReward());
  EXPECT_TRUE(log.TakeError("Show Rewarded failed: Ads Manager bridge not created"));
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("success", "fail"));
}

TEST_F(Ads, EveryRewardedRequestGetsExactlyOneAnswer) {
  SetUpWith(AdTypeFlags::Rewarded | AdTypeFlags::Interstitial);
  service.creativeId = "c7";
  for (const auto& [showing, answer] : {std::pair(Showing::WatchedToEnd, "success"),
                                        std::pair(Showing::ClosedEarly, "fail"), std::pair(Showing::Fails, "fail")}) {
    service.showing = showing;
    heard.clear();
    EXPECT_TRUE(RequestReward());
    EXPECT_TRUE(AdsManager::IsDisplayedRewardedVideo());
    // Both requests share one advert, and each must get its own answer.
    EXPECT_TRUE(RequestReward()) << "the second joins the first";
    RunSeconds(3.f);
    EXPECT_THAT(heard, ElementsAre(answer, answer));
    EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());
  }
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdFormat::Rewarded), "Local(c7)");

  for (const Showing showing : {Showing::WatchedToEnd, Showing::Fails}) {
    service.showing = showing;
    heard.clear();
    // A reward asked for while an interstitial is up is refused, however the interstitial ends.
    ASSERT_TRUE(AdsManager::ShowInterstitial(false));
    RequestReward();
    RunSeconds(3.f);
    EXPECT_THAT(heard, ElementsAre("fail")) << "an interstitial rewards nobody";
  }
}

TEST_F(Ads, AnInterstitialHoldsTheWayOutOfTheGameButNotOutOfTheMenu) {
  SetUpWith(AdTypeFlags::Interstitial);
  SwitchTo("Game");
  EXPECT_EQ(service.impressions, 0);

  service.showSeconds = 5.f;
  SceneLoaderBase::SwitchToScene("MainMenu");
  // The advert lasts 5 seconds, so after 4 it is still up and Game must not have been left yet.
  RunSeconds(4.f);
  EXPECT_TRUE(AdsManager::IsDisplayedInterstitial());
  EXPECT_EQ(SceneManager::Active().Name(), "Game");
  FinishTransition();
  EXPECT_EQ(SceneManager::Active().Name(), "MainMenu");
}

TEST_F(Ads, APromotionShowsOnlyAfterItsScenesAndWhileNoKindIsEnabled) {
  service.Settings().managerIds = {"main", "promo"};
  SetUpWith(AdTypeFlags::None);
  EXPECT_FALSE(SceneLoaderBase::FindOffer<PromoInterAdOffer>()) << "the game's own list is empty";
  const auto offer = std::make_shared<PromoInterAdOffer>();
  offer->showInterAfterScenes = {"Game"};
  SceneLoaderBase::AddOffer(offer);
  SwitchTo("Game");
  EXPECT_EQ(service.impressions, 0);
  // Game to Game counts as leaving a listed scene. The switch before started from MainMenu, which
  // is not on the list, and showed nothing.
  SwitchTo("Game");
  EXPECT_EQ(service.impressions, 1);
  // One enabled kind, even another than interstitials, is enough to silence the promotion.
  AdsInterop::SetEnabledAds(AdTypeFlags::Rewarded);
  SwitchTo("Game");
  EXPECT_EQ(service.impressions, 1);
}

TEST_F(Ads, TheBannerFollowsTheSceneTheOverridesAndOtherViews) {
  struct Dialogue : IOrderedView {
    void OnVisibilityChanged(bool) override {}
  } dialogue;
  SetUpWith(AdTypeFlags::Small);
  EXPECT_FALSE(IsBannerOn());
  SwitchTo("Game");
  EXPECT_TRUE(IsBannerOn());
  RunFrames(1);
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdFormat::Banner), "Local") << "no creative, no brackets";
  // Any view in the ordered list pushes the banner off, and removing it brings the banner back
  // without a new request.
  OrderedViewsManager::AddView(&dialogue, 0);
  EXPECT_FALSE(IsBannerOn());
  OrderedViewsManager::RemoveView(&dialogue);
  EXPECT_TRUE(IsBannerOn());

  AdsManager::SetBannerPosition(AdPosition::TopLeft);
  AdsManager::HideSmallBanner();
  EXPECT_FALSE(IsBannerOn());
  // The simulated transition changes no scene; its fade alone ends both overrides, the hiding and
  // the position.
  SceneLoaderBase::SimulateTransition("Panel", {});
  FinishTransition();
  EXPECT_TRUE(IsBannerOn()) << "a fade ends the overrides";
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::BottomCenter);

  SceneLoaderBase::SwitchToScene("MainMenu");
  // Five frames in, the fade has begun. The override is kept but shows nothing until the
  // transition is over, and then it holds on MainMenu, where the banner was off at the start.
  RunFrames(5);
  AdsManager::ShowSmallBanner();
  EXPECT_FALSE(IsBannerOn());
  FinishTransition();
  EXPECT_TRUE(IsBannerOn()) << "an override given in the dark holds even on a menu";
}

TEST_F(Ads, ANewLifecycleTakesOverTheBannerAndTheOldOneLeavesNoTrace) {
  struct Dialogue : IOrderedView {
    void OnVisibilityChanged(bool) override {}
  } dialogue;
  SetUpWith(AdTypeFlags::Small);
  SwitchTo("Game");
  ASSERT_TRUE(IsBannerOn());
  // Replaced twice, so that a leftover of either earlier lifecycle would show: as a wrong fade
  // receiver, or as a banner that does not follow the dialogue.
  for (int round = 0; round < 2; ++round) AdsManager::SetSmallBannerLifecycle(std::make_unique<SmallBannerLifecycle>());
  EXPECT_TRUE(IsBannerOn());
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(ServiceFade::FindReceiver<Core::BaseBannerLifecycle>(), &AdsManager::SmallBannerLifecycle());
  OrderedViewsManager::AddView(&dialogue, 0);
  EXPECT_FALSE(IsBannerOn());
  OrderedViewsManager::RemoveView(&dialogue);
  EXPECT_TRUE(IsBannerOn());

  AdsManager::HideSmallBanner();
  AdsManager::SetSmallBannerLifecycle(std::make_unique<SmallBannerLifecycle>());
  // Restoring must not undo the hiding that was asked of the previous lifecycle. The next fade
  // ends it as usual.
  AdsManager::SmallBannerLifecycle().RestoreImpression();
  EXPECT_FALSE(IsBannerOn()) << "the override is taken over";
  SceneLoaderBase::SimulateTransition("Panel", {});
  FinishTransition();
  EXPECT_TRUE(IsBannerOn());
}

TEST_F(Ads, AColliderCoversTheBanner) {
  SetUpWith(AdTypeFlags::Small);
  Camera& camera = GameObject::Create("Camera").Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 3.6f;  // A unit is 100 pixels.
  GameObject& object = GameObject::Create("Guard");
  const BoxCollider& box = object.Add<BoxCollider>();
  object.Add<Core::BannerPannelCollider>(Core::BannerPannelCollider::Setup{});
  // No banner is shown yet, so the collider has no size and blocks nothing.
  EXPECT_EQ(Vec2(box.Size()), Vec2());

  AdsManager::ShowSmallBanner(AdPosition::TopRight);
  const Vec2 size = AdsManager::GetBannerSizeInPX() / 100.f;
  // The collider is larger than the banner by a fifth of the banner's height on both axes: 3.2 by
  // 0.5 units would give 3.3 by 0.6.
  EXPECT_LT(glm::distance(Vec2(box.Size()), size + size.y * 0.2f), 1e-3f);
  // The top right corner of the view lies at (6.4, 3.6), and the centre is half a banner in from
  // it.
  EXPECT_LT(glm::distance(Vec2(object.transform.TransformPoint(box.Centre())), Vec2(6.4f, 3.6f) - size / 2.f), 1e-3f);
}

TEST_F(Ads, EachImpressionSendsAtMostOneMilestoneAndNoneTwice) {
  Platform::RemoteValues::Replace<Platform::LocalRemoteValues>().published = {
      {"LumoAdsDepthLevel", R"({"one": 1, "ten": 10.0, "text": "2", "sent": 3, "five": 5})"}};
  // Marks "sent" as reported in an earlier session, so reaching its depth of 3 sends nothing.
  Platform::Preferences::SetInt("lumoAdsAnalyticsent", 1);
  SetUpWith(AdTypeFlags::None);
  AnalyticsManager::OnLogEvent.Add([this](std::string_view name, const AnalyticsFields& fields) {
    heard.push_back(fmt::format("{} {}", name, AnalyticsManager::ConvertFieldsToString(fields)));
  });
  // At depth 6 both one and five are reached, but only five goes out, with 6 / 2 = 3. One has to
  // wait for a later impression, and ten follows at depth 10 with 10 / 2 = 5. The entry "text"
  // holds a string, not a number, and is never sent.
  for (int depth = 6; depth <= 11; ++depth)
    RevenueLevelAnalytics::Collect({.depth = depth, .lifetimeRevenue = depth / 2.0});
  EXPECT_THAT(heard, ElementsAre("five value:3;currency:USD", "one value:4;currency:USD", "ten value:5;currency:USD"));
}

}  // namespace
