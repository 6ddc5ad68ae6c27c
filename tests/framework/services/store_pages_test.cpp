#include "framework/services/store/store_pages.h"

#include <filesystem>

#include "framework/engagement/ads/ads_manager.h"
#include "framework/engagement/ads/last_page_ad.h"
#include "platform/calendar.h"
#include "tests/framework/services/services_fixture.h"
#include "tests/support/local_server.h"

namespace {

using namespace Lumo;
using Platform::RuntimePlatform;
using testing::ElementsAre;
using testing::Field;

constexpr std::string_view kIcon = R"(<p><img src="logo=w48"><img src="icon=w240">)";

std::string AppPage(std::string_view name, std::string_view description = "Drive!") {
  return fmt::format(R"({}<h1 itemprop="name"><span>{}</span></h1><a href="/store/apps/dev?id=Toy+Co%26/..">
      <b data-screenshot-item-index="0"><i srcset="shot 2x"><meta itemprop="description" content="{}">
      <b>Current Version</b><span>12.4.2</span>)",
                     kIcon, name, description);
}

/// A developer's page with `link` where the list of applications is.
std::string AccountPage(std::string_view link, std::size_t headBytes) {
  return std::string(headBytes + 10, ' ') + std::string(link) + std::string(90'000, ' ');
}

class StorePages : public ServicesTest {
 protected:
  StorePages() {
    StoreHosts::Get() = {server.Url(""), server.Url(""), server.Url("")};
    // A page that cannot be read is copied to the working folder.
    std::filesystem::current_path(Resources::Folder());
  }

  static void TravelDays(int days) {
    Platform::Calendar::SetClock([then = Platform::Calendar::Now() + std::chrono::days(days)] { return then; });
  }

  /// Runs until no request is under way and none has followed.
  static void Settle() {
    int quietFrames = 0;
    ASSERT_TRUE(RunOnlineUntil([&] {
      quietFrames = Platform::HttpRequest::ActiveCount() > 0 ? 0 : quietFrames + 1;
      return quietFrames > 20;
    }));
  }

  static auto Asked(const std::string& target) { return Field(&LocalServer::Request::target, target); }

  /// Sets the ads layer up, which prepares the card because a kind is enabled.
  static void PrepareLastPageAd() {
    ADS::AdsInterop::SetEnabledAds(ADS::AdTypeFlags::Interstitial);
    AdsManager::CreateManager();
    Settle();
  }

  LocalServer server;
  Platform::LocalAdverts& adverts = Platform::Adverts::Replace<Platform::LocalAdverts>();
};

TEST_F(StorePages, AnAndroidPageGivesWhatItsMarkersHold) {
  const ApplicationInfo whole{.artworkUrl100 = "icon=w240",
                              .ipadScreenshotUrls = {"shot"},
                              .trackName = "Toy Taxi",
                              .description = "Drive!",
                              .artistId = "store/apps/dev?id=Toy+Co%26/..",
                              .version = "12.4.2"};
  const std::string page = AppPage("Toy&#8482; Taxi");
  const auto parse = [](std::string_view text) { return ApplicationInfoLoader::ParseAndroidPage(text, {}); };
  EXPECT_EQ(parse(page), whole);
  EXPECT_EQ(parse(AppPage("Decoy") + std::string(400'000, ' ') + page), whole);

  // Cut anywhere, a page gives each field whole or not at all.
  for (std::size_t length = kIcon.size(); length < page.size(); ++length) {
    const ApplicationInfo part = parse(std::string_view(page).substr(0, length)).value();
    for (const auto field : {&ApplicationInfo::trackName, &ApplicationInfo::description, &ApplicationInfo::artistId,
                             &ApplicationInfo::version}) {
      ASSERT_THAT(part.*field, testing::AnyOf("", whole.*field)) << length;
    }
  }
  for (const std::string_view garbage : {"\xFF\xFE", "<p><img src=\"icon=w240", "<p><img src=\"small=w48\">"}) {
    EXPECT_EQ(parse(garbage), std::nullopt);
    EXPECT_EQ(Platform::Files::Read("LastPageAdContent.data"), garbage);
  }
  EXPECT_THAT(log.warnings, Mentions("Parse wrong Applciation page"));
}

TEST_F(StorePages, ALongDescriptionIsCutByCharacters) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "ж";
  EXPECT_EQ(ShortenDescription(hundred), hundred);
  EXPECT_EQ(ShortenDescription(hundred + "!"), hundred.substr(0, 2 * 95) + "...");
}

TEST_F(StorePages, ALookupReplyGivesItsFirstRecordOrNone) {
  EXPECT_EQ(ApplicationInfoLoader::ParseiOSPage(R"({"results": [{"trackId": 4200000000, "price": 0}, {}]})"),
            ApplicationInfo{.trackId = "4200000000"});
  for (const char* reply : {"<html>", "[]", R"({"results": 3})", R"({"results": [3]})", R"({"results": []})"}) {
    EXPECT_EQ(ApplicationInfoLoader::ParseiOSPage(reply), std::nullopt) << reply;
  }
  EXPECT_TRUE(log.TakeError("AppiOSLookup is empty"));
}

TEST_F(StorePages, TheCurrentRecordIsRefreshedAtMostEveryTwoDaysAndSurvivesFailures) {
  EXPECT_EQ(ApplicationInfo::GetCurrent(), std::nullopt);
  const std::string cacheFile = Platform::Folders::Cache() + "/AppStoreInfo.json";
  Platform::Files::Write(cacheFile, R"({"trackName": "Cut)");
  Ship("AndroidAppStoreInfo.json", R"({"trackName": "Shipped"})");
  EXPECT_EQ(ApplicationInfo::GetCurrent().value().trackName, "Shipped");
  EXPECT_TRUE(log.TakeError("Read AppStore Info from Cache"));

  std::vector<std::string> names;
  const auto update = [&names] {
    return ApplicationInfo::UpdateCurrent(
        [&names](const auto& info) { names.push_back(info ? info->trackName : "none"); }, false);
  };
  update();
  Settle();
  server.Serve("/store/apps/details", AppPage("Fresh\xFF"));
  EXPECT_EQ(update(), update()) << "one request serves both";
  Settle();
  EXPECT_EQ(update(), nullptr);
  EXPECT_THAT(names, ElementsAre("none", "Fresh\xFF", "Fresh\xFF", "Fresh\xFF"));
  EXPECT_EQ(ApplicationInfo::FromJson(Platform::Files::Read(cacheFile).value()).bundleId, "com.lumo.drivo");
  EXPECT_THAT(server.Requests().back(), Asked("/store/apps/details?id=com.lumo.drivo&hl=en"));
  EXPECT_THAT(server.Requests().back().headers.at("User-Agent"), testing::StartsWith("Mozilla/5.0 (Windows; U;"));

  TravelDays(3);
  server.Serve("/store/apps/details", "");
  update();
  Settle();
  EXPECT_TRUE(log.TakeError("Application info loaded empty data"));
  EXPECT_EQ(names.back(), "none");
  EXPECT_EQ(ApplicationInfo::GetCurrent().value().version, "12.4.2");
}

TEST_F(StorePages, TheLastPageAdAdvertisesTheDevelopersFirstApplicationAndKeepsItForTwoDays) {
  Ship("AndroidAppStoreInfo.json", R"({"artistId": "store/apps/dev?id=Toy+Co%26/.."})");
  server.Serve("/store/apps/dev", AccountPage(R"(<a href="/store/apps/details?id=toy.bus&x=#">)", 190'000));
  server.Serve("/store/apps/details", AppPage("Toy Bus"));
  Platform::Device().language = Platform::SystemLanguage::Czech;
  PrepareLastPageAd();
  EXPECT_THAT(server.Requests(), ElementsAre(Asked("/store/apps/dev?id=Toy%20Co%26%2F..&hl=en"),
                                             Asked("/store/apps/details?id=toy.bus%26x%3D%23&hl=cs")));
  const std::string destination = server.Url(
      "/store/apps/details?id=toy.bus%26x%3D%23&referrer=utm_source%3DLumoTargetAd%26utm_medium%3Dlumo_lastpage"
      "%26utm_campaign%3Dcom.lumo.drivo");
  const auto isToyBus = testing::FieldsAre("Toy Bus", "Drive!", destination, "shot", "icon=w240");
  EXPECT_THAT(adverts.lastPageContent.value(), isToyBus);

  server.Serve("/store/apps/dev", "garbage");
  for (const auto& [days, requests] : {std::pair(1, 2u), std::pair(2, 3u)}) {
    TravelDays(days);
    adverts.lastPageContent.reset();
    ADS::LastPageAd::Init();
    Settle();
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_THAT(adverts.lastPageContent.value(), isToyBus);
  }
  EXPECT_THAT(log.warnings, Mentions("Target Application ID not found"));

  Platform::Files::Write(Platform::Folders::Cache() + "/LastPageAdTargetInfo.json", R"({"headline": "Nowhere"})");
  ADS::LastPageAd::Init();
  Settle();
  EXPECT_EQ(adverts.lastPageContent.value().headline, "Pombo Ridu Games");
}

TEST_F(StorePages, ARecordFromAPageTooLargeToBeReadBackIsNotCached) {
  const std::string cacheFile = Platform::Folders::Cache() + "/AppStoreInfo.json";
  Platform::Device().platform = RuntimePlatform::IPhonePlayer;
  server.Serve("/us/lookup", fmt::format(R"({{"results": [{{"description": "{}"}}]}})",
                                         std::string(Platform::Files::kStoredFileLimit, 'd')));
  ApplicationInfo::UpdateCurrent([](const auto&) {}, true);
  Settle();
  EXPECT_EQ(ApplicationInfo::GetCurrent().value().description.size(), Platform::Files::kStoredFileLimit)
      << "it serves the run";
  EXPECT_TRUE(log.TakeError("Save Curren Application info to cache length_error - " + cacheFile));
  EXPECT_FALSE(Platform::Files::Exists(cacheFile));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(StorePages, OnIosTheLastPageAdLeadsThroughADynamicLink) {
  Platform::Device().platform = RuntimePlatform::IPhonePlayer;
  Ship("iOSAppStoreInfo.json", R"({"artistId": 77, "trackId": 11})");
  server.Serve("/us/developer/id77", AccountPage("/us/app/bus &quot;targetId&quot;:&quot;42&quot;", 15'000));
  server.Serve("/us/lookup", R"({"results": [{"trackId": 42, "bundleId": "toy&bus"}]})");
  PrepareLastPageAd();
  EXPECT_THAT(server.Requests().back(), Asked("/us/lookup?id=42"));
  EXPECT_THAT(adverts.lastPageContent.value().destinationURL,
              testing::EndsWith("id42&ibi=toy%26bus&isi=42&utm_source=LumoTargetAd&utm_medium=lumo_lastpage"
                                "&utm_campaign=11&efr=1"));
}

}  // namespace
