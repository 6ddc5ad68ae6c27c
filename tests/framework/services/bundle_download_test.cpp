/*
 * Drives single bundle loads against a local server and reads off which archive came out in the
 * end. Each archive carries its edition number as the name of its manifest's one bundle, so the
 * text that a load answers with tells a fresh download from a cached copy. A load is made first,
 * which wires its callback to the recorded answers, and is then started and pumped until it is
 * done. The request counts, the analytics reports and the logged errors show how many attempts
 * that took. Counts grow over a whole test, whereas answers and reports start afresh with each
 * load made.
 */
#include <filesystem>

#include "framework/core/interface/views/warning_panel.h"
#include "framework/services/bundles/bundle_cache.h"
#include "tests/framework/services/bundles_fixture.h"
#include "tests/support/ogg_pages.h"

namespace {

using namespace Lumo::AssetBundles;
using Fault = LocalServer::Reply::Fault;
using Lumo::SceneLoaderBase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BundleDownload : public BundlesTest {
 protected:
  /// The files of an archive that says which edition it is.
  static Platform::Zip::Entries EditionFiles(int number) {
    // The doubled braces are fmt escapes for single ones. Number 1 gives {"bundles": [{"name":
    // "1", "hash": ...}]}, the hash being 32 digits long.
    return {{"Edition.json", fmt::format(R"({{"bundles": [{{"name": "{}", "hash": "{:032}"}}]}})", number, 0)}};
  }
  static std::string Edition(int number) { return Platform::Zip::Pack(EditionFiles(number)); }
  /// With a voice whose pages are intact and whose comment header is hostile.
  static std::string EditionWithCraftedVoice(int number) {
    Platform::Zip::Entries files = EditionFiles(number);
    files["Voices/hello.ogg"] = OggPages::WithWrappingComment(Recording(0.5f));
    return Platform::Zip::Pack(files);
  }

  // Making a load empties both vectors, even if it is made only to ask IsCached. Read the reports
  // of one load before making the next.
  std::shared_ptr<LoadAssetBundle> MakeLoad(std::uint32_t version, std::string url = {}) {
    const auto load = std::make_shared<LoadAssetBundle>(url.empty() ? server.Url(PathOf("toys")) : url);
    answers.clear();
    reports.clear();
    // The callback captures the fixture and records one entry per call. A null bundle becomes
    // "none", so a load that failed can be told from one that never answered.
    load->SetVersion(version).OnComplete([this](BundlePtr bundle) {
      answers.push_back(bundle ? bundle->LoadAsset<ManifestPtr>("edition")->bundles.at(0).name : "none");
    });
    return load;
  }

  /// The edition that the load gives in its one answer, or "none".
  std::string Finish(LoadAssetBundle& load) {
    // The size check catches a callback that ran twice as well as one that never ran. In the
    // latter case the result is an empty string, which matches no edition and not "none" either.
    load.LoadAsync();
    EXPECT_TRUE(RunOnlineUntil([&load] { return load.IsDone(); }));
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? "" : answers.back();
  }
  // The temporary shared pointer lives until the end of the full expression, so the load outlasts
  // Finish.
  std::string Load(std::uint32_t version) { return Finish(*MakeLoad(version)); }

  std::vector<std::string> answers;
};

TEST_F(BundleDownload, AVersionIsDownloadedOnceAndReplacesTheOneBefore) {
  server.Serve(PathOf("toys"), Edition(1));
  EXPECT_EQ(Load(1), "1");
  EXPECT_THAT(reports, ElementsAre("Started", "Done"));
  // The server now has another edition, but version 1 is cached: the answer stays "1" and not even
  // "Started" is reported.
  server.Serve(PathOf("toys"), Edition(2));
  EXPECT_EQ(Load(1), "1");
  EXPECT_THAT(reports, IsEmpty());

  EXPECT_EQ(Load(2), "2");
  // Storing version 2 has removed version 1, since one version is kept per bundle.
  EXPECT_FALSE(MakeLoad(1)->IsCached());
  const std::string copy = Platform::Folders::Cache() + "/Bundles/toys.versions/" + Hash128::OfVersion(2).ToString();
  // Two bytes that begin like a zip archive but hold none.
  Platform::Files::Write(copy, "PK");
  EXPECT_EQ(Load(2), "2") << "a damaged copy is fetched again";
  // The braces make the shift 64 bits wide; 64 << 30 is 64 GiB, which would overflow a 32-bit int.
  std::filesystem::resize_file(copy, std::uintmax_t{64} << 30);
  EXPECT_EQ(BundleCache::Load(server.Url(PathOf("toys")), Hash128::OfVersion(2)), nullptr);
  EXPECT_THAT(log.warnings, Mentions("The cached copy of " + server.Url(PathOf("toys")) + " cannot be read"));
  EXPECT_FALSE(std::filesystem::exists(copy)) << "one far too large to be read is deleted";
  EXPECT_EQ(Load(2), "2") << "and fetched again";
  // One request each for version 1, version 2, the damaged copy and the oversized one. The
  // repeated load of version 1 came from the cache.
  EXPECT_EQ(RequestsFor("toys"), 4);

  GoOffline();
  EXPECT_EQ(Load(2), "2");
}

TEST_F(BundleDownload, ABadDownloadUsesUpItsAttemptsAndLeavesTheCachedCopyInUse) {
  const std::string archive = Edition(2);
  std::string corrupt = archive;
  // The name is 12 characters long, so offset 20 is eight bytes past its end and the name itself
  // stays intact. XOR with a nonzero value is certain to change the byte.
  corrupt[corrupt.find("Edition.json") + 20] ^= 0x55;
  // Each error text is looked for in the log and in the reports. Only the first case fails by its
  // status. The connection that drops still logs code 200, and the later bodies arrive whole but
  // give no bundle: cut short, corrupted, with a path that climbs out of its folder, one byte over
  // the size limit, or with a damaged sound.
  const struct {
    LocalServer::Reply reply;
    std::string error;
  } cases[] = {
      {{.status = 500}, "|Code:500"},
      {{.body = archive, .fault = Fault::HangsUpHalfWay}, "|Code:200"},
      {{.body = archive.substr(0, archive.size() - 5)}, "Bundle is Null|Code:200"},
      {{.body = corrupt}, "Bundle is Null|Code:200"},
      {{.body = Platform::Zip::Pack({{"../escape", "x"}})}, "Bundle is Null|Code:200"},
      {{.body = Platform::Zip::Pack({{"bomb", std::string(AssetBundle::kLargestBytes + 1, '\0')}})}, "Bundle is Null"},
      {{.body = EditionWithCraftedVoice(2)}, "Bundle is Null|Code:200"},
  };
  server.Serve(PathOf("toys"), Edition(1));
  ASSERT_EQ(Load(1), "1");
  for (const auto& [reply, error] : cases) {
    server.Answer(PathOf("toys"), reply);
    const int before = RequestsFor("toys");
    EXPECT_EQ(Load(2), "1") << error;
    // Every attempt reaches the server and logs one error, but the load as a whole reports the
    // failure once.
    EXPECT_EQ(RequestsFor("toys") - before, 4);
    EXPECT_EQ(TakeErrors(error), 4);
    EXPECT_THAT(reports, testing::Contains(HasSubstr(error)).Times(1));
    // A bad archive must not be stored as version 2, or the next case would be answered from the
    // cache without a request.
    EXPECT_FALSE(MakeLoad(2)->IsCached());
  }
  EXPECT_EQ(TakeErrors("The sound toys/Voices/hello.ogg is damaged"), 4);
}

TEST_F(BundleDownload, ACachedCopyWithASoundThatCannotBeDecodedIsDeletedAndFetchedAgain) {
  // Writes straight into the cache, so no download has checked the sound. The short name and the
  // full address lead to the same entry.
  ASSERT_TRUE(BundleCache::Store("toys", Hash128::OfVersion(1), EditionWithCraftedVoice(1)));
  server.Serve(PathOf("toys"), Edition(2));
  // The version is only the cache key. Edition 2 under version 1 proves that the content was
  // fetched anew.
  EXPECT_EQ(Load(1), "2");
  EXPECT_EQ(TakeErrors("The sound toys/Voices/hello.ogg is damaged"), 1);
  EXPECT_THAT(log.warnings, Mentions("The cached copy of " + server.Url(PathOf("toys")) + " is damaged"));
  EXPECT_EQ(Load(1), "2") << "the next start finds the copy that was fetched";
  EXPECT_EQ(RequestsFor("toys"), 1);
}

TEST_F(BundleDownload, AnUntrustedOrVanishedServerGivesNoBundle) {
  LocalServer impostor(LocalServer::Security::Untrusted);
  impostor.Serve("/toys", Edition(1));
  // The temporary server is destroyed at the end of this statement, which leaves an address where
  // nothing listens.
  const std::string vanished = LocalServer().Url("/toys");
  for (const std::string& url : {impostor.Url("/toys"), vanished}) {
    EXPECT_EQ(Finish(MakeLoad(1, url)->AllowRestartAfterError(false)), "none");
    // Code 0 because no HTTP reply was received; with restarts off there is a single error.
    EXPECT_EQ(TakeErrors("|Code:0"), 1);
  }
}

TEST_F(BundleDownload, AStalledDownloadIsAbortedAfter35Seconds) {
  server.Answer(PathOf("toys"), {.body = Edition(1), .fault = Fault::StallsHalfWay});
  const auto load = MakeLoad(1);
  load->AllowRestartAfterError(false).LoadAsync();
  ASSERT_TRUE(RunOnlineUntil([&] { return load->Progress() > 0.4f; }));
  // 34 seconds after the data stopped the load must still be waiting; two more take it past 35.
  RunSeconds(34.f);
  EXPECT_THAT(answers, IsEmpty());
  // The total is known although only half of the body has come.
  EXPECT_THAT(load->GetProgressBytesString(), testing::EndsWith(fmt::format("/{} b", Edition(1).size())));
  RunSeconds(2.f);
  EXPECT_THAT(answers, ElementsAre("none"));
  EXPECT_EQ(TakeErrors("Load error: Timeout."), 1);
}

TEST_F(BundleDownload, ADownloadThatTricklesIsAbortedAsOneThatStalls) {
  server.Answer(PathOf("toys"), {.body = Edition(1), .fault = Fault::Trickles});
  const auto load = MakeLoad(1);
  load->AllowRestartAfterError(false).LoadAsync();
  ASSERT_TRUE(RunOnlineUntil([&] { return load->Progress() > 0.f; }));
  // Bytes keep arriving, yet the load must end within 40 seconds, so a slow trickle does not put
  // off the timeout for good.
  EXPECT_TRUE(RunOnlineUntil([&] { return load->IsDone(); }, 40.f));
  EXPECT_THAT(answers, ElementsAre("none"));
  EXPECT_EQ(TakeErrors("Load error: Timeout."), 1);
}

TEST_F(BundleDownload, ALoadThatDoesNotWaitForTheNetworkCountsFailuresTwiceAndSkipsWhenOffline) {
  server.Answer(PathOf("toys"), {.status = 503});
  EXPECT_EQ(Finish(MakeLoad(1)->SetWaitNetworkReachable(false)), "none");
  // Two requests give four errors, because each failure counts twice when the load does not wait
  // for the network. The offline load after it adds no request.
  EXPECT_EQ(TakeErrors("|Code:503"), 4);
  GoOffline();
  EXPECT_EQ(Finish(MakeLoad(1)->SetWaitNetworkReachable(false)), "none");
  EXPECT_EQ(RequestsFor("toys"), 2);

  server.Serve(PathOf("toys"), Edition(1));
  const auto patient = MakeLoad(1);
  patient->LoadAsync();
  RunSeconds(60.f);
  // By default a load waits for the network: after a minute offline it has not even reported
  // "Started".
  EXPECT_THAT(reports, IsEmpty());
  Platform::Device() = {};
  // Finish calls LoadAsync a second time on a load that is already waiting, and there must still
  // be just one answer.
  EXPECT_EQ(Finish(*patient), "1");

  GoOffline();
  EXPECT_EQ(Finish(MakeLoad(2)->SetWaitNetworkReachable(false)), "1") << "the version before stands in";
}

TEST_F(BundleDownload, OnADesktopAFailureCountsTwiceAndOnlyTheEditorRetriesSooner) {
  using enum Platform::RuntimePlatform;
  const struct {
    Platform::RuntimePlatform platform;
    bool isDoneInTwoSeconds;
  } cases[] = {{WindowsEditor, true}, {OSXEditor, true}, {WindowsPlayer, false}, {Android, false}};
  server.Answer(PathOf("toys"), {.status = 503});
  for (const auto& [platform, isDoneInTwoSeconds] : cases) {
    Platform::Device().platform = platform;
    const int before = RequestsFor("toys");
    const auto load = MakeLoad(1);
    // Two restarts allow three counted failures. Android spends three requests on them; a desktop
    // needs two, as the first failure counts for two and the second brings the third.
    load->AllowRestartAfterError(2).LoadAsync();
    EXPECT_EQ(RunOnlineUntil([&load] { return load->IsDone(); }, 2.f), isDoneInTwoSeconds) << int(platform);
    ASSERT_TRUE(RunOnlineUntil([&load] { return load->IsDone(); }));
    const bool isDesktop = platform != Android;
    EXPECT_EQ(RequestsFor("toys") - before, isDesktop ? 2 : 3) << int(platform);
    EXPECT_EQ(TakeErrors("|Code:503"), 3) << int(platform);
  }
}

TEST_F(BundleDownload, TheFirstFailureSwitchesTheRunToTheAlternativeServer) {
  LocalServer spare;
  BundlesManager::Settings()->global_bundle_storage_alernativePath = spare.Url();
  server.Answer(PathOf("toys"), {.status = 500});
  spare.Serve(PathOf("toys"), Edition(1));
  // Restarts are off, yet the spare server is tried: changing servers does not use up a restart.
  EXPECT_EQ(Finish(MakeLoad(1)->AllowRestartAfterError(false)), "1");
  EXPECT_THAT(reports, ElementsAre("Started", "Change server", "Done"));
  EXPECT_EQ(Load(2), "1");
  // The second load leaves the first server alone, so the switch lasts beyond the load that caused
  // it.
  EXPECT_EQ(RequestsFor("toys"), 1);
  EXPECT_EQ(TakeErrors("Change server from: "), 1);
}

TEST_F(BundleDownload, AMissingBundleKeepsTheSceneChangeBehindTheUpdatePanel) {
  Settings().asset_bundle_storage_enabled = false;
  Boot();
  ASSERT_TRUE(BundleCache::Store("toys", Hash128::OfVersion(7), Edition(7)));
  EXPECT_EQ(Finish(MakeLoad(1)->AllowUpdateApp(false)), "none") << "an earlier version does not stand in";
  EXPECT_TRUE(MakeLoad(7)->IsCached());

  // Unlike the load above, this one may ask for an app update. It gives no answer at all, not even
  // "none", and so holds the scene change.
  MakeLoad(1)->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("MainMenu");
  ASSERT_TRUE(RunOnlineUntil(Lumo::WarningPanel::IsShown));
  RunSeconds(60.f);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(reports, ElementsAre("Started", "Not found " + server.Url(PathOf("toys"))));
}

TEST_F(BundleDownload, ADisposedLoadEndsItsRequestWithoutAnAnswer) {
  server.Answer(PathOf("toys"), {.fault = Fault::NeverAnswers});
  const auto load = MakeLoad(1);
  load->LoadAsync();
  RunFrames(2);
  load->Dispose();
  RunFrames(2);
  // Disposing must both drop the open request and keep the callback silent.
  EXPECT_EQ(Platform::HttpRequest::ActiveCount(), 0);
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(BundleDownload, ABundleThatNobodyTakesIsReported) {
  server.Serve(PathOf("toys"), Edition(1));
  const auto load = MakeLoad(1);
  // Removes the callback that MakeLoad added, so the finished bundle has no receiver.
  load->OnLoadDone.Clear();
  load->LoadAsync();
  ASSERT_TRUE(RunOnlineUntil([&load] { return load->IsDone(); }));
  EXPECT_EQ(TakeErrors("Load 'toys' bundle has no receiver for OnComplete callback."), 1);
}

TEST_F(BundleDownload, AFileIsLoadedWithoutTheCache) {
  Ship("toys", Edition(7));
  // A plain path is read as a file whatever version is asked for, and a missing file gives "none".
  EXPECT_EQ(Finish(*MakeLoad(1, Resources::Folder() + "/toys")), "7");
  EXPECT_EQ(Finish(*MakeLoad(1, Resources::Folder() + "/missing")), "none");
}

TEST_F(BundleDownload, NoNameLeadsOutOfTheCache) {
  const std::string cache = Platform::Folders::Cache();
  // A neighbour of the cache folder that must survive each round. The exact listings would show a
  // stray file written beside it as well as its deletion.
  Platform::Files::Write(cache + "/precious", "");
  for (const std::string_view url : {"..", "https://host/a/..", "https://host/", "..\\..", "%2e%2e%2f"}) {
    ASSERT_TRUE(BundleCache::Store(url, {}, Edition(1)));
    EXPECT_THAT(Platform::Files::List(cache), ElementsAre("Bundles", "precious")) << url;
    // Clearing is the riskier half: a name that resolved to the parent folder would take the
    // neighbour with it.
    BundleCache::ClearAllCachedVersions(url);
    EXPECT_THAT(Platform::Files::List(cache), ElementsAre("Bundles", "precious")) << url;
  }
}

}  // namespace
