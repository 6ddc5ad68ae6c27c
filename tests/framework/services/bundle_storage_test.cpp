/*
 * Starts the application with its bundle storage on a local server and follows the manifest, the
 * language and sound bundles, the bundles tied to scenes, and the widgets that show them. Listing
 * a bundle also republishes the manifest with all hashes so far, so it must precede the start or
 * update that is to see it. Configured bundles are addressed by position: 0 is the localized one,
 * 1 the shared sounds, and added ones begin at 2. The length of a clip tells which bundle it came
 * from. After a change of scene or language a test settles first, because clips arrive after their
 * bundle.
 */
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "framework/core/utility/utils.h"
#include "framework/services/bundles/bundle_widgets.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/bundles/main_manifest.h"
#include "framework/services/localization/lang_button.h"
#include "platform/calendar.h"
#include "platform/preferences.h"
#include "tests/framework/services/bundles_fixture.h"

namespace {

using namespace Lumo;
using namespace Lumo::AssetBundles;
using enum Languages::Language;
using BundlesManager::GetBundle;
using testing::ElementsAre;

constexpr float kEnglishSeconds = 0.1f;
constexpr float kRussianSeconds = 0.2f;
constexpr float kGermanSeconds = 0.3f;

/// The server has "Hello" in three languages, told apart by length, and "Horn" in none.
class BundleStorage : public BundlesTest {
 protected:
  BundleStorage() {
    Ship("AssetBundlesSettings.json", R"({"manifest_state": 6})");
    List("english.locale", {{"Hello.ogg", Recording(kEnglishSeconds)}});
    // This clip sits in a folder while the others do not, and a lookup of "hello" must find it all
    // the same. The title picture exists in Russian only.
    List("russian.locale", {{"voices/Hello.ogg", Recording(kRussianSeconds)},
                            {"Title.png", Pixmap::Filled(3, 2, Colors::kWhite).EncodePng()}});
    List("german.locale", {{"Hello.ogg", Recording(kGermanSeconds)}});
    List("nonlanguage.locale", {{"Horn.ogg", Recording(0.5f)}});
  }

  /// Publishes a bundle, and a manifest that has it.
  void List(const std::string& bundle, const Platform::Zip::Entries& files = {{"readme", "toys"}}) {
    // New files under a known name replace its hash, which is how the manifest tells that a bundle
    // has changed.
    _hashes[bundle] = Publish(bundle, files);
    std::string list;
    // Each entry starts with a comma and substr(1) drops the first one. The list is never empty
    // here, because the line above has just added an entry.
    for (const auto& [name, hash] : _hashes) list += fmt::format(R"(,{{"name": "{}", "hash": "{}"}})", name, hash);
    // The manifest's own hash is not recorded, so it does not list itself.
    Publish("AndroidBundles", {{"AssetBundleManifest.json", fmt::format(R"({{"bundles": [{}]}})", list.substr(1))}});
  }

  /// Configures more bundles after the two of the sounds.
  static void Configure(std::string_view more) {
    // Replaces the settings shipped by the constructor, so call it before the start. A comma
    // precedes the added text, which must therefore hold at least one bundle.
    Ship("AssetBundlesSettings.json", fmt::format(R"({{"manifest_state": 6, "bundles": [
        {{"path": {{"prefix": "main", "postfix": ".locale"}}, "localized": true}},
        {{"path": {{"prefix": "main", "postfix": "nonlanguage.locale"}}}}, {}]}})",
                                                  more));
  }

  static void Settle() {
    // A frame has to pass first, so that what was just asked for can begin before the condition is
    // looked at.
    RunFrames(1);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(
        RunOnlineUntil([] { return !SceneLoaderBase::IsLoadingLevel() && !SceneLoaderBase::IsResourcesAreWaiting(); }));
  }
  static void BootOnline() {
    StartApplication();
    Settle();
    ASSERT_EQ(SceneManager::Active().Name(), "MainMenu");
  }
  static void GoTo(std::string_view scene) {
    SceneLoaderBase::SwitchToScene(scene);
    Settle();
  }

  // An absent sound counts as zero seconds, a length that no recording here has.
  static float SecondsOf(std::string_view sound) {
    const AudioClipPtr clip = LocalizationManager::GetSound(sound);
    return clip ? clip->Length() : 0.f;
  }

 private:
  // Kept across calls so that every manifest lists all bundles published so far.
  std::map<std::string, std::string> _hashes;
};

TEST_F(BundleStorage, SettingsWithANumberThatWouldWrapRoundToAWorkingValueAreRefused) {
  // 4294967302 is 2^32 + 6, which cut down to 32 bits would be 6, the value that the other tests
  // ship. It must be refused and the default kept.
  Ship("AssetBundlesSettings.json", R"({"manifest_state": 4294967302})");
  EXPECT_EQ(BundlesManager::Settings()->manifest_state, BundlesSettingsData().manifest_state);
  EXPECT_EQ(TakeErrors("Read AssetBundlesSettings"), 1);
}

TEST_F(BundleStorage, TheFirstSceneWaitsForTheManifestsLanguagesAndTheirClips) {
  List("ui");
  Settings().available_languages = {English};
  Platform::Device().language = Platform::SystemLanguage::Ukrainian;
  float heardOnWaking = 0.f;
  // Measured while the scene wakes, so the clips must be ready before it and not merely soon
  // after.
  AddScene("MainMenu", [&] { heardOnWaking = SecondsOf("hello") + SecondsOf("horn"); });
  BootOnline();
  // German and Russian come from the manifest, since the settings offer English alone.
  // "nonlanguage" and "ui" add no language.
  EXPECT_THAT(Languages::AvailableLanguages(), ElementsAre(English, German, Russian));
  // 0.2 + 0.5 seconds: a Ukrainian device is given Russian. English would make 0.6, and a missing
  // horn 0.2.
  EXPECT_FLOAT_EQ(heardOnWaking, kRussianSeconds + 0.5f);
  EXPECT_EQ(Platform::Preferences::GetInt("CurrentLanguage"), static_cast<int>(Russian));
  // The manifest, the Russian bundle and the shared sounds; "ui" and the other languages are not
  // fetched.
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(BundleStorage, OnlyTheLanguageAskedForLastIsPutInPlace) {
  BootOnline();
  std::vector<Language> announced;
  Languages::OnLangChange.Add([&](Language lang) { announced.push_back(lang); });
  Languages::SetLanguage(German);
  // Overtakes the German request before any frame has run. The new language is reported at once,
  // but the storage is not ready until its clips are in place.
  Languages::SetLanguage(Russian);
  EXPECT_EQ(Languages::GetLanguage(), Russian);
  EXPECT_FALSE(LocalizationManager::Storage()->IsLanguageReady());
  Settle();
  EXPECT_FLOAT_EQ(SecondsOf("hello"), kRussianSeconds);

  // The player turns back between the arrival of a bundle and that of its clips.
  Languages::SetLanguage(German);
  // At this moment the German bundle has replaced the Russian one, but its clips are not in use
  // yet.
  ASSERT_TRUE(RunOnlineUntil([] { return GetBundle(0).LoadedBundle()->Name() == "german.locale"; }));
  Languages::SetLanguage(Russian);
  Settle();
  EXPECT_FLOAT_EQ(SecondsOf("hello"), kRussianSeconds);

  // No bundle exists for Thai, so the request changes nothing.
  Languages::SetLanguage(Thai);
  EXPECT_EQ(Languages::GetLanguage(), Russian);
  Languages::SetLanguage(German);
  Settle();
  EXPECT_FLOAT_EQ(SecondsOf("hello"), kGermanSeconds);
  // Neither the overtaken German requests nor the return to Russian, which was still in place, are
  // announced.
  EXPECT_THAT(announced, ElementsAre(Russian, German));
}

TEST_F(BundleStorage, WithAGarbageManifestALanguageWithoutABundleFallsBackToTheMainOne) {
  // Overwrites the good manifest; the language bundles themselves stay on the server.
  Publish("AndroidBundles", {{"AssetBundleManifest.json", R"({"bundles": [{"hash": "../x"}]})"}});
  Platform::Device().language = Platform::SystemLanguage::French;
  BootOnline();
  EXPECT_EQ(TakeErrors("Bundle is Null"), 1);
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  // Without a manifest nothing says that French is missing, so the server is asked once before
  // English is used.
  EXPECT_EQ(RequestsFor("french.locale"), 1);
  EXPECT_FLOAT_EQ(SecondsOf("hello"), kEnglishSeconds);
}

TEST_F(BundleStorage, AFirstStartWithoutANetworkGoesOnInSilence) {
  GoOffline();
  Platform::Device().language = Platform::SystemLanguage::Russian;
  BootOnline();
  EXPECT_EQ(TakeErrors("InitNonLanguage failure"), 1);
  EXPECT_EQ(Languages::GetLanguage(), English);
  // Ready without a single clip: waiting for sounds here would hold up the start for good.
  EXPECT_TRUE(LocalizationManager::Storage()->IsLanguageReady());
  // The fallback to English must not be saved as if the player had chosen it.
  EXPECT_FALSE(Platform::Preferences::HasKey("CurrentLanguage"));
}

// A counter as stored, the circumstances of the next start, and the counter that must result.
struct CounterCase {
  int stored;
  // How far the clock is moved on after the time of the last advance has been saved.
  int daysSinceAdvance;
  bool isOnline;
  /// The counter that the manifest is then cached under.
  int expected;
};
class ManifestCounter : public BundleStorage, public testing::WithParamInterface<CounterCase> {};

TEST_P(ManifestCounter, AdvancesOnlyWhenItsTimeHasComeAndThereIsANetwork) {
  const auto [stored, daysSinceAdvance, isOnline, expected] = GetParam();
  Platform::Preferences::SetInt("MainManifestCacheVersion", stored);
  // Has to come before the clock is moved, or the saved time would not lie in the past.
  Utils::SetCurrentTimeToPref("MainManifestLastTime");
  // The moment is computed once, on capture, so the clock then stands still.
  Platform::Calendar::SetClock(
      [then = Platform::Calendar::Now() + std::chrono::days(daysSinceAdvance)] { return then; });
  if (!isOnline) GoOffline();

  const auto download = MainManifest::GetManifest([](ManifestPtr) {}, false);
  // The cache hash is made from the counter plus one: counter 15 gives version 16.
  EXPECT_EQ(download->bundle_hash, Hash128::OfVersion(expected + 1));
  EXPECT_EQ(Platform::Preferences::GetInt("MainManifestCacheVersion"), expected);
  // An advance also renews the saved time. If the counter stood still, the old time remains and
  // the interval has passed.
  EXPECT_EQ(Utils::HasTimePassed("MainManifestLastTime", 1, true), expected == stored);

  ASSERT_TRUE(RunOnlineUntil([&] { return download->IsDone(); }));
  std::optional<bool> lateAnswer;
  // Added after the end, the callback must run at once. The optional tells a call with null from
  // no call.
  download->OnComplete([&](ManifestPtr manifest) { lateAnswer = manifest != nullptr; });
  EXPECT_EQ(lateAnswer, isOnline);
}

// Three days are too few and eight are enough, but only online. 14 advances to 15, and 15 starts
// again at 1 instead of going on to 16.
INSTANTIATE_TEST_SUITE_P(Bundles, ManifestCounter,
                         testing::Values(CounterCase{4, 3, true, 4}, CounterCase{4, 8, false, 4},
                                         CounterCase{14, 8, true, 15}, CounterCase{15, 3, true, 15},
                                         CounterCase{15, 8, true, 1}));

TEST_F(BundleStorage, ACallerThatComesAfterAFailedLoadIsAnswered) {
  // Gets index 2. With no restarts allowed, each load makes one request.
  Configure(R"({"path": {"prefix": "main", "postfix": "toys"}, "allowRestartAfterErrorAttemts": 0})");
  BootOnline();
  server.Answer(PathOf("toys"), {.status = 500});
  std::vector<bool> answers;
  const BundleCallback note = [&](BundlePtr bundle) { answers.push_back(bundle != nullptr); };
  // The second round shows that a failure is not remembered: it sends a new request and gets an
  // answer of its own.
  for (const std::size_t count : {1u, 2u}) {
    BundlesManager::LoadAsync(2, note);
    ASSERT_TRUE(RunOnlineUntil([&] { return answers.size() == count; }));
  }
  EXPECT_EQ(TakeErrors("|Code:500"), 2);

  List("toys");
  BundlesManager::LoadForNextScene(2, note);
  GoTo("MainMenu");
  // No frame runs before the check below, so a loaded bundle must answer its caller immediately.
  BundlesManager::LoadAsync(2, note);
  EXPECT_THAT(answers, ElementsAre(false, false, true, true));
  // Two failures and one success; the last caller cost no request.
  EXPECT_EQ(RequestsFor("toys"), 3);
  EXPECT_EQ(GetBundle(2).Progress(), 1.f);
}

TEST_F(BundleStorage, BundlesComeAndGoWithTheirScenesOrInTheBackground) {
  // One bundle for each way of loading: "city" leaves with its scene, "cars" stays after it,
  // "fonts" is needed by all scenes, and "early" and "late" load in the background.
  Configure(
      R"({"path": {"prefix": "main", "postfix": "city"}, "dependentScenesArray": ["Game"], "unloadOnOtherScenes": true},
               {"path": {"prefix": "main", "postfix": "cars"}, "dependentScenesArray": ["Game"]},
               {"path": {"prefix": "main", "postfix": "fonts"}, "dependentAllScenes": true},
               {"path": {"prefix": "main", "postfix": "early"}, "awakePrepare": true},
               {"path": {"prefix": "main", "postfix": "late"}, "awakePrepare": true})");
  for (const char* name : {"city", "cars", "fonts", "early", "late"}) List(name);
  const auto isLoaded = [](std::string_view name) { return GetBundle(name)->IsLoaded(); };
  AddScene("Game", [&] { EXPECT_TRUE(isLoaded("city") && isLoaded("cars")); });
  BootOnline();
  EXPECT_TRUE(isLoaded("fonts"));
  // The first scene does not wait for these two, hence the extra wait.
  ASSERT_TRUE(RunOnlineUntil([&] { return isLoaded("early") && isLoaded("late"); }));
  EXPECT_FALSE(isLoaded("city") || isLoaded("cars"));

  GoTo("Game");
  RunSeconds(5.f);  // Until the ads layer is up, which leaving this scene consults.
  GoTo("MainMenu");
  EXPECT_FALSE(isLoaded("city"));
  EXPECT_TRUE(isLoaded("cars"));
}

TEST_F(BundleStorage, TheUpdateButtonFetchesWhatHasChangedAndReloadsTheScene) {
  BootOnline();
  // Another length gives another hash, so the manifest shows the bundle as changed.
  List("nonlanguage.locale", {{"Horn.ogg", Recording(0.75f)}});
  List("french.locale");
  const Ref<UpdateAssetBundlesButton> button = GameObject::Create("Update").Add<UpdateAssetBundlesButton>();
  button->OnPointerClick({});
  // The reference turns false once the scene reload has destroyed the button, which marks the end
  // of the update.
  ASSERT_TRUE(RunOnlineUntil([&] { return !button; }));
  EXPECT_FLOAT_EQ(SecondsOf("horn"), 0.75f);
  EXPECT_TRUE(Languages::IsAvailable(French));
  // Its hash is unchanged, so the update does not fetch it again.
  EXPECT_EQ(RequestsFor("english.locale"), 1);
}

TEST_F(BundleStorage, WidgetsFollowALanguageThatLoads) {
  BootOnline();
  // One pixel in size, against 3 by 2 for the Russian title, so the sizes tell which picture is
  // shown.
  const Sprite flag = Sprite::Of(Texture::Create(Pixmap::Filled(1, 1, Colors::kWhite)));
  GameObject& object = GameObject::Create("Language");
  const Image& face = object.Add<Image>();
  Image& overlay = object.CreateChild("Overlay").Add<Image>();
  const Text& percent = object.CreateChild("Percent").Add<Text>();
  object.Add<Localization::LangButton>(Localization::LangButton::Setup{{{"English", flag}, {"Russian", flag}}});
  object.Add<LanguageBundleProgress>(BundleLoadingProgress::Setup{.progress = overlay});
  GameObject& title = GameObject::Create("Title");
  const Image& picture = title.Add<Image>(flag);
  title.Add<ImageFromBundle>(ImageFromBundle::Setup{"Title"});
  RunFrames(3);
  EXPECT_EQ(picture.GetSprite(), flag) << "the English bundle has no title";

  Languages::SetLanguage(Russian);
  RunFrames(1);
  // Half brightness marks a language that is still loading; full brightness returns once its clips
  // are in place.
  EXPECT_EQ(face.GetColor().r, 0.5f);
  EXPECT_TRUE(overlay.Enabled());
  Settle();
  RunFrames(2);
  EXPECT_EQ(face.GetColor().r, 1.f);
  EXPECT_FALSE(overlay.Enabled());
  // A finished download leaves a single space, not an empty text.
  EXPECT_EQ(percent.GetText(), " ");
  EXPECT_EQ(picture.GetSprite().Size(), Vec2(3.f, 2.f));

  Languages::SetLanguage(French);
  RunFrames(3);
  EXPECT_EQ(face.GetColor().r, 1.f) << "a language that is not offered needs no download, and leaves nothing grey";
}

TEST_F(BundleStorage, WidgetsRemoveThemselvesWhileTheStorageIsOff) {
  Settings().asset_bundle_storage_enabled = false;
  Boot();
  GameObject& object = GameObject::Create("Widgets");
  object.Add<ImageFromBundle>(ImageFromBundle::Setup{"Title"});
  object.Add<BundleLoadingProgress>(BundleLoadingProgress::Setup{});
  RunFrames(2);
  EXPECT_FALSE(object.Get<BundleBehaviour>());
  // With the storage off not even the manifest is asked for.
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

}  // namespace
