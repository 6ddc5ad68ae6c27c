/*
 * Checks how the project settings are read from their file, and what other code derives from them:
 * asset paths, audio groups, start-up and debug output. Each settings test writes a record,
 * initialises the settings from it and then looks at the resulting values and at the log. A value
 * that cannot be used falls back alone, with an error line that names it, while the rest of the
 * record still counts. The remaining tests cover store links, the variable buffer, stored times,
 * random choices and the icon cache.
 */
#include "engine/render/texture.h"
#include "framework/core/diagnostics/hidden_menu_extension.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/interface/canvas_constructor.h"
#include "framework/core/scenes/buffer_manager.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/utility/texture_2d_utils.h"
#include "framework/core/utility/utils.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/audio_stream_container.h"
#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace Lumo;
using testing::ElementsAre, testing::EndsWith, testing::UnorderedElementsAre;
using namespace std::chrono_literals;
using Languages::Language;

// Makes the given text the project settings. The folder has to be set first because the file is
// written into it, and Init comes last because it reads that file. The text is not checked, so
// damaged records can be shipped too, and a further call replaces the settings of the one before.
void ShipSettings(std::string_view text) {
  Resources::SetFolder(Platform::Folders::Cache());
  Platform::Files::Write(Resources::Folder() + "/ProjectSettings.json", text);
  LumoSettings::Init();
}

TEST_F(FrameworkTest, DamagedSettingsGiveTheDefaultsAndALogLine) {
  // An empty file, a record cut off inside a string, and valid JSON that is a list instead of an
  // object.
  for (const char* text : {"", R"({"first_scene_name": "Ga)", "[1]"}) {
    ShipSettings(text);
    EXPECT_EQ(LumoSettings::Settings().first_scene_name, "MainMenu") << text;
    EXPECT_TRUE(log.TakeError("Read ProjectSettings")) << text;
  }
  Boot();
  // Scene names are compared without regard to case.
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("mainmenu"));
}

TEST_F(FrameworkTest, MissingSettingsGiveTheDefaultsAndAWarning) {
  Resources::SetFolder(Platform::Folders::Cache());
  LumoSettings::Init();
  // A missing file is a warning, whereas a damaged one is an error.
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("ProjectSettings")));
  Boot();
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("MainMenu"));
}

// Each record spoils one field. The error line must name that field, and the whole set is
// compared, so a bad value cannot disturb its neighbours either.
TEST_F(FrameworkTest, UnusableSettingsValuesKeepTheirDefaults) {
  struct Case {
    const char* record;
    const char* field;
  };
  // The large numbers are 2^32 + 10 and 2^32 + 30. Cut to 32 bits they would become 10 and 30, the
  // valid codes of English and Russian, so the range has to be checked before the conversion. In
  // the same way 2.5 must not be cut to 2.
  for (const auto& [record, field] : std::initializer_list<Case>{
           {R"({"audio_standard_lang": 45})", "audio_standard_lang"},
           {R"({"transition_duration": -1})", "transition_duration"},
           {R"({"transition_duration": 1e300})", "transition_duration"},
           {R"({"first_scene_name": ""})", "first_scene_name"},
           {R"({"transition_method": 9})", "transition_method"},
           {R"({"available_languages": [0, 99]})", "available_languages"},
           {R"({"locale_text_format": 6})", "locale_text_format"},
           // Numbers that would wrap round, or be cut, to a value that works.
           {R"({"audio_standard_lang": 4294967306})", "audio_standard_lang"},
           {R"({"available_languages": [10, 4294967326]})", "available_languages"},
           {R"({"transition_method": 2.5})", "transition_method"},
       }) {
    ShipSettings(record);
    const LumoSettingsData& settings = LumoSettings::Settings();
    const LumoSettingsData defaults;
    EXPECT_TRUE(log.TakeError(field)) << record;
    EXPECT_EQ(settings.audio_standard_lang, defaults.audio_standard_lang) << record;
    EXPECT_EQ(settings.transition_duration, 0.5f) << record;
    EXPECT_EQ(settings.first_scene_name, "MainMenu") << record;
    EXPECT_EQ(settings.transition_method, TransitionMethod::Tween) << record;
    EXPECT_EQ(settings.available_languages, defaults.available_languages) << record;
    EXPECT_EQ(settings.locale_text_format, TextFormat::none) << record;
  }

  // List entries are dropped one by one: 99 goes and 30 stays as Russian, -4 goes and 10 stays as
  // English. A duration of 0 is valid, unlike the -1 above.
  ShipSettings(R"({"available_languages": [99, 30], "localized_local_storage": [-4, 10], "transition_duration": 0})");
  EXPECT_TRUE(log.TakeError("available_languages") && log.TakeError("localized_local_storage"));
  EXPECT_THAT(LumoSettings::Settings().available_languages, ElementsAre(Language::Russian));
  EXPECT_THAT(LumoSettings::Settings().localized_local_storage, ElementsAre(Language::English));
  EXPECT_EQ(LumoSettings::Settings().transition_duration, 0.f);
}

TEST_F(FrameworkTest, SettingsThatLookUnusualButWorkAreKept) {
  struct Case {
    const char* record;
    // Tells whether the value from the record was kept. 12.5 is exact in a float, so it can be
    // compared with ==.
    std::function<bool(const LumoSettingsData&)> holds;
  };
  for (const auto& [record, holds] : std::initializer_list<Case>{
           {R"({"transition_duration": 12.5})", [](auto& settings) { return settings.transition_duration == 12.5f; }},
           {R"({"audio_groups": [{"volume_multiplier": 0.5}]})",
            [](auto& settings) { return settings.audio_groups.size() == 1; }},
           {R"({"audio_groups": []})", [](auto& settings) { return settings.audio_groups.empty(); }},
           {R"({"available_languages": []})", [](auto& settings) { return settings.available_languages.empty(); }},
       }) {
    ShipSettings(record);
    EXPECT_TRUE(holds(LumoSettings::Settings())) << record;
    // An empty list is a choice in its own right: it is neither replaced by the default nor
    // reported.
    EXPECT_THAT(log.errors, testing::IsEmpty()) << record;
    log.errors.clear();
  }
}

TEST_F(FrameworkTest, AValueThatCannotWorkIsReplacedAloneWithAnErrorLine) {
  ShipSettings(R"({"first_scene_name": "Game", "transition_duration": 2, "available_languages": "English",
                   "audio_groups": [{"volume_multiplier": 0.7}, {},
                                    {"isMusicLike": true, "isSoloGroup": true, "volume_multiplier": -0.3}, 7,
                                    {"isSoloGroup": true, "volume_multiplier": "loud"}]})");
  const LumoSettingsData& settings = LumoSettings::Settings();
  EXPECT_EQ(settings.first_scene_name, "Game");
  EXPECT_EQ(settings.transition_duration, 2.f);
  // A string where a list belongs gives the default for this field alone; the scene name and the
  // duration from the same record were kept.
  EXPECT_EQ(settings.available_languages, LumoSettingsData().available_languages);
  EXPECT_TRUE(log.TakeError("available_languages"));

  // A group's value that cannot work is read as if it were left out.
  const auto described = [](const Audio::AudioGroupSettings& group) {
    return std::tuple(group.isMusicLike, group.isSoloGroup, group.volume_multiplier);
  };
  // The entry 7 is no group at all, yet it keeps its place. Groups are addressed by index, so
  // dropping it would move the one behind it to another number.
  ASSERT_EQ(settings.audio_groups.size(), 5u);
  EXPECT_EQ(described(settings.audio_groups[0]), std::tuple(false, false, 0.7f));
  EXPECT_EQ(described(settings.audio_groups[1]), std::tuple(false, false, 1.f));
  // Only the multiplier of -0.3 is refused and becomes 1; both flags in the same group stay true.
  EXPECT_EQ(described(settings.audio_groups[2]), std::tuple(true, true, 1.f));
  EXPECT_EQ(described(settings.audio_groups[3]), std::tuple(false, false, 1.f));
  EXPECT_EQ(described(settings.audio_groups[4]), std::tuple(false, true, 1.f));
  // The empty group at index 1 is missing from this list, because leaving values out is no error.
  for (const char* group : {"audio_groups[2]", "audio_groups[3]", "audio_groups[4]"}) {
    EXPECT_TRUE(log.TakeError(group)) << group;
  }
}

TEST_F(FrameworkTest, AudioGroupsThatTheSettingsLeaveOutArePlainOnes) {
  ShipSettings("{}");
  // The record names no groups, but asking for number 4 still gives a usable one.
  Audio::AudioStreamContainer& group = Audio::AudioControllerBase::GetGroup(4);
  EXPECT_EQ(group.stream_type_name, "Id 4");
  EXPECT_FALSE(group.IsMusicLike());
  EXPECT_EQ(Audio::AudioControllerBase::GetGroups().size(), 5u);
  // Asking again must return the same object, as callers may keep the reference.
  EXPECT_EQ(&Audio::AudioControllerBase::GetGroup(4), &group);
  EXPECT_EQ(Audio::AudioControllerBase::GetGroup(2).stream_type_name, "MUSIC");
}

TEST_F(FrameworkTest, HooksSwitchedOffLeaveTheApplicationOnItsFirstScene) {
  ShipSettings(R"({"static_awake_initialization": false})");
  // The application is started without Boot(), since with the hooks off it is not expected to get
  // past InitScene.
  StartApplication();
  RunSeconds(2.f);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
  EXPECT_TRUE(log.TakeError("by Lumo Settings."));
}

TEST_F(FrameworkTest, PathsExpandByPlatformVersionAndLanguage) {
  ShipSettings(R"({"global_bundle_storage_path": "https://host.example/game/", "custom_global_assets_version": 0,
                   "localized_local_storage": [30]})");
  // The digits of the version are joined to name the folder: 2.10.4 becomes 2104.
  Platform::Device().applicationVersion = "2.10.4";
  const PathInfo path = PathInfo::OfPostfix(".locale", false);
  EXPECT_EQ(path.Path(Language::English), "https://host.example/game/AndroidBundles/2104/english.locale");
  // Russian, code 30, is listed as stored locally, so its path starts at the resources folder and
  // has no version folder.
  EXPECT_EQ(path.Path(Language::Russian), Resources::Folder() + "/AndroidBundles/russian.locale");
  // With these flags the platform and version folders are left out.
  EXPECT_EQ(path.PathResource(Language::English, true, false), "https://host.example/game/english.locale");
  EXPECT_EQ(path.PathResource(Language::Russian, true, false), "game/russian.locale");
  EXPECT_TRUE(path.IsLocal(Language::Russian, true));

  LumoSettings::Settings().custom_global_assets_version = PathInfo::without_version_folder;
  // The version folder is gone, and Language::None has an empty name, so the file name is just the
  // postfix.
  EXPECT_EQ(path.Path(Language::None), "https://host.example/game/AndroidBundles/.locale");
}

TEST_F(FrameworkTest, StoreLinksAndVersionNumbers) {
  // The referrer is a query string inside another one. Its = and & are escaped as %3D and %26, or
  // the store would take utm_medium for a parameter of its own.
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "market://details?id=com.lumo.drivo&referrer=utm_source%3DOpenSelf%26utm_medium%3Dlumo_referral");
  Platform::Device().platform = Platform::RuntimePlatform::IPhonePlayer;
  // The empty third argument leaves no parameter behind, while the others appear under their own
  // names.
  EXPECT_THAT(ConstSettings::GetUTMLink("123", "a", "", "c", "b"),
              EndsWith("/app/apple-store/id123&ibi=b&isi=123&utm_source=a&utm_campaign=c&efr=1"));
  // Without usable digits the version number is 1. The last one joins to 4294967296, which is 2^32
  // and one more than 32 bits can hold, so it gives 1 as well.
  for (const char* version : {"", "beta", "4294.967.296"}) EXPECT_EQ(ConstSettings::GetVersionNumber(version), 1u);

  // One letter is too short for an alias, however many bytes it takes.
  for (const char* alias : {"", "é", "ж"}) {
    // Both letters take two bytes in UTF-8, so a check on the byte length would let them through.
    EXPECT_EQ(ConstSettings::GetMarketURL(alias), "") << alias;
    EXPECT_TRUE(log.TakeError("GetMarketURL( app_alias ) is empty")) << alias;
  }
}

TEST_F(FrameworkTest, DebugToggleForcesEveryCategoryOnAndThenRestoresTheDefaults) {
  using Utility::HiddenMenuExtensionAttribute;
  InstallHooks();
  RectTransform& row = CanvasConstructor::CreateSimpleCanvas();
  const auto entries = HiddenMenuExtensionAttribute::Entries(Utility::HiddenMenuExtension::Utility);
  // Builds the menu entry's control into the row, as the menu would. std::get throws if the first
  // entry is of another kind.
  std::get<HiddenMenuExtensionAttribute::AddControl>(entries.front().operation)(row);
  Toggle& toggle = *row.gameObject.GetInChildren<Toggle>();

  LumoDebugExtensions::Log(LumoDebug::Localization, "unseen");
  toggle.SetIsOn(true);
  LumoDebugExtensions::Log(LumoDebug::Localization, "seen");
  // The first message was dropped, not held back: switching the categories on does not bring it
  // out.
  EXPECT_THAT(log.infos, ElementsAre("Lumo Localization ► seen"));

  toggle.SetIsOn(false);
  // Set after the toggle went off and still effective, so the defaults are read from the settings
  // at each question and are not a copy taken earlier.
  LumoSettings::Settings().audio_controller_debug = true;
  EXPECT_TRUE(LumoDebugExtensions::IsEnabled(LumoDebug::Audio));
  EXPECT_FALSE(LumoDebugExtensions::IsEnabled(LumoDebug::Localization));
}

TEST(BufferManager, GivesTheDefaultForAnotherTypeOrAfterRemoval) {
  BufferManager::SetVar("language", Language::Russian);
  EXPECT_EQ(BufferManager::GetVar<Language>(std::string("language")), Language::Russian);
  // The stored type must match exactly. The Language is not converted to int, and the caller's -1
  // comes back.
  EXPECT_EQ(BufferManager::GetVar("language", -1), -1);
  BufferManager::RemoveVar("language");
  // With no default given, a missing variable yields the type's zero value.
  EXPECT_EQ(BufferManager::GetVar<Language>("language"), Language::None);
}

TEST(Utils, StoredTimeIsPassedOnlyStrictlyAfterTheDelay) {
  Platform::Calendar::Instant now{};
  Platform::Calendar::SetClock([&] { return now; });
  Utils::SetCurrentTimeToPref("then");
  EXPECT_EQ(Platform::Preferences::GetString("then"), "-8602016068854775808");
  // Exactly two days, which is not yet past the delay; one millisecond more is. Each fallback is
  // the opposite of the expected answer, so the result cannot come from it.
  now += 48h;
  EXPECT_FALSE(Utils::HasTimePassed("then", 2, true));
  now += 1ms;
  EXPECT_TRUE(Utils::HasTimePassed("then", 2, false));

  // Text that is no usable time: empty, with a trailing letter, too large for 64 bits, and a
  // number that fits but is refused as a time. The caller's fallback must then decide, so both are
  // tried.
  for (const char* text : {"", "12x", "99999999999999999999", "4611686018427387903"}) {
    Platform::Preferences::SetString("then", text);
    for (const bool fallback : {false, true}) EXPECT_EQ(Utils::HasTimePassed("then", 0, fallback), fallback) << text;
  }
}

TEST(Utils, RandomChoicesKeepToTheirRules) {
  constexpr int kDraws = 4000;
  std::array<int, 3> counts{};
  // The weights add up to 4, so index 2 should get 3/4 of the draws, 3000 of 4000. The allowed 120
  // is more than four standard deviations, which makes a chance failure very rare.
  for (int draw = 0; draw < kDraws; ++draw) ++counts.at(WeightedRandom::RandomW(std::array{1.f, 0.f, 3.f}));
  EXPECT_EQ(counts[1], 0);
  EXPECT_NEAR(counts[2], kDraws * 0.75, kDraws * 0.03);
  // Rounding can leave the last running sum just below 1. A draw above it must give the last
  // index, not one past the end.
  EXPECT_EQ(WeightedRandom::BinarySearch(1.f, std::array{0.5f, 0.999f}), 1);

  Utility::RandomList<int> bag{1, 2, 3, 4};
  for (int round = 0; round < 8; ++round) {
    // The bag gives out each element once before it starts again, so any four draws in a row from
    // a fresh start are a permutation.
    EXPECT_THAT((std::array{bag.Get(), bag.Get(), bag.Get(), bag.Get()}), UnorderedElementsAre(1, 2, 3, 4));
    // Picking by condition must not take the element out of the bag, or the next round would no
    // longer be complete.
    EXPECT_EQ(Utils::GetRandomElement(bag, [](int value) { return value == 3; }), 3);
  }
}

TEST(Utils, RemovesCharacterReferencesAndLeavesAnUnclosedOne) {
  // Numeric references are removed, not decoded. The named one stays, and so does the last, which
  // has no semicolon.
  EXPECT_EQ(Utils::UnencodeHtml("a&#39;&#x2F;b &amp; &#12"), "ab &amp; &#12");
}

TEST_F(FrameworkTest, CachedIconComesBackAndADamagedOneIsDeleted) {
  // The part after the slash does not count for the cache: the icon is found again under the plain
  // name.
  Texture2DUtils::CacheLikeIconFor("app/extra", *Texture::Create(Pixmap::Filled(3, 2, Colors::kRed)));
  EXPECT_EQ(Texture2DUtils::TryLoadIconFor("app").Size(), Vec2(3.f, 2.f));

  const std::string path = *ConstSettings::GetStorageIconPath("app");
  Platform::Files::Write(path, "not a picture");
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("app"));
  // The damaged file is deleted, so the next attempt does not stumble over it again.
  EXPECT_FALSE(Platform::Files::Exists(path));
  EXPECT_TRUE(log.TakeError("Read texture") && log.TakeError("Can't read content at"));
}

}  // namespace
