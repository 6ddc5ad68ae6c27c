#include "engine/render/texture.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/language_text.h"
#include "framework/services/localization/loadable_lang_text.h"
#include "framework/services/localization/sliding_panel.h"
#include "platform/preferences.h"
#include "tests/framework/services/services_fixture.h"
#include "tests/support/local_server.h"

namespace {

using namespace Lumo;
using namespace Lumo::Localization;
using enum Languages::Language;
using LocalizationManager::GetSound;
using LocalizationManager::GetString;
using Platform::SystemLanguage;
using testing::ElementsAre;

std::string Greeting(std::string_view text) {
  return fmt::format(R"({{"data": [{{"key": "hi", "text": "{}"}}]}})", text);
}

class Localizing : public ServicesTest {
 protected:
  Localizing() {
    Settings().locale_text_format = TextFormat::JsonSingleRoot;
    Ship("LanguageText/Textenglish.json", Greeting("Hello"));
    Ship("LanguageText/Textrussian.json", Greeting("Привет"));
  }

  static void FetchTablesFrom(const LocalServer& server) {
    Settings().localized_text_path = {server.Url("/text/"), ""};
  }

  /// The greeting that one load of the English table gives, or "failed".
  static std::string LoadEnglish() {
    std::string greeting = "no answer";
    const auto loader = std::make_shared<LoadableLangText>(
        Settings().localized_text_path, TextFormat::JsonSingleRoot,
        [&](const std::optional<LocalizationText>& table, Language) {
          greeting = table ? table->Get("hi", "") : "failed";
        },
        English);
    loader->LoadAsync();
    EXPECT_TRUE(RunOnlineUntil([&] { return loader->IsDone(); }));
    return greeting;
  }
};

TEST_F(Localizing, ThePlayerGetsTheSavedLanguageElseTheDevicesElseAFallback) {
  struct Case {
    std::vector<Language> offered;
    Language saved;
    SystemLanguage device;
    Language expected;
    std::string deviceName;
  };
  const Case cases[] = {
      {{English, Russian}, Russian, SystemLanguage::English, Russian},
      {{English, Russian}, German, SystemLanguage::Ukrainian, Russian},
      {{English, Russian}, German, SystemLanguage::French, English},
      {{English, Russian, Ukrainian}, None, SystemLanguage::Ukrainian, Ukrainian},
      {{German, English}, None, SystemLanguage::Latvian, English},
      {{Russian, Spanish}, None, SystemLanguage::French, Russian},
      {{Russian, Spanish}, None, SystemLanguage::Catalan, Spanish},
      {{English, Chinese}, None, SystemLanguage::ChineseTraditional, Chinese},
      {{English, Hindi}, None, SystemLanguage::Unknown, Hindi, "hindi"},
      {{Russian, English}, None, SystemLanguage::Unknown, English, "Klingon"},
      {{}, None, SystemLanguage::Russian, English},
  };
  for (const Case& c : cases) {
    Settings().available_languages = c.offered;
    Platform::Preferences::SetInt("CurrentLanguage", static_cast<int>(c.saved));
    Platform::Device().language = c.device;
    Platform::Device().languageName = c.deviceName;
    EXPECT_EQ(Languages::DetectLanguage(true), c.expected) << "case " << &c - cases;
  }

  Settings().available_languages = {English, Russian, German};
  for (const auto& [device, next] :
       {std::pair(SystemLanguage::German, English), std::pair(SystemLanguage::Thai, Thai)}) {
    Platform::Device().language = device;
    EXPECT_EQ(Languages::GetNextLanguage(), next);
  }
}

TEST_F(Localizing, SwitchingChangesVoicesAndTextsAndIsAnnouncedOnce) {
  Ship("Sounds/NonLanguage/Horn.ogg", Recording(0.1f));
  Ship("Sounds/NonLanguage/hello.ogg", Recording(0.2f));
  Ship("Sounds/MultiLanguage/Russian/Hello.ogg", Recording(0.3f));
  Boot();
  std::vector<std::string> announced;
  Languages::OnLangChange.Add([&](Language) { announced.push_back(GetString("hi")); });
  EXPECT_EQ(GetString("hi"), "Hello");
  EXPECT_FLOAT_EQ(GetSound("HELLO")->Length(), 0.2f);

  Languages::SetLanguageByName("russian");
  EXPECT_EQ(Languages::GetLanguage(), English) << "names are compared exactly";
  Languages::SetLanguageByName("Russian");
  Languages::SetLanguage(Russian);
  EXPECT_THAT(announced, ElementsAre("Привет"));
  EXPECT_FLOAT_EQ(GetSound("hello")->Length(), 0.3f) << "a voice shadows a sound of no language";
  EXPECT_TRUE(GetSound("horn"));

  Languages::SetLanguage(German);
  EXPECT_TRUE(log.TakeError("Language are not available for project German"));
  EXPECT_THAT(announced, ElementsAre("Привет", "Привет"));
  EXPECT_EQ(Platform::Preferences::GetInt("CurrentLanguage"), static_cast<int>(Russian));
}

TEST_F(Localizing, WhatIsMissingGivesTheDefaultAndIsReported) {
  EXPECT_EQ(GetString("hi", "early"), "early");
  EXPECT_TRUE(log.TakeError("You try to get the string [hi] early."));
  EXPECT_FALSE(GetSound("Horn"));
  EXPECT_TRUE(log.TakeError("You try to get the AudioClip [Horn] early."));

  Boot();
  EXPECT_EQ(GetString("Hi"), "####");
  EXPECT_EQ(GetString("bye", "Bye"), "Bye");
  EXPECT_FALSE(GetSound("Horn"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_THAT(missing, ElementsAre("text Hi", "text bye", "clip Horn"));

  EXPECT_EQ(GetString("bye", ""), "####");
  EXPECT_TRUE(log.TakeError("Text with key 'bye'  does not exist ."));
  LocalizationManager::AddSound(AudioClip::Silence("Bell", 1.f), false);
  LocalizationManager::AddSound(AudioClip::Silence("BELL", 2.f), false);
  EXPECT_TRUE(log.TakeError("Can't add sound [BELL]"));
  EXPECT_EQ(GetSound("bell")->Name(), "Bell");
  EXPECT_FALSE(GetSound("Horn"));
  EXPECT_TRUE(log.TakeError("Sound [Horn] not found!"));
}

TEST_F(Localizing, ATruncatedTableFallsBackToTheMainLanguage) {
  Ship("LanguageText/Textrussian.json", Greeting("Привет").substr(0, 20));
  Platform::Device().language = SystemLanguage::Russian;
  Boot();
  EXPECT_EQ(SceneManager::Active().Name(), "MainMenu");
  EXPECT_EQ(GetString("hi"), "Hello");
  EXPECT_THAT(log.warnings, Mentions("Text file for Russian not found !"));
}

TEST_F(Localizing, AMainTableThatFailsIsNotAskedForAgain) {
  Ship("LanguageText/Textrussian.json", "");
  Ship("LanguageText/Textenglish.json", "");
  Platform::Device().language = SystemLanguage::Russian;
  Boot();
  EXPECT_EQ(GetString("hi", "Hi"), "Hi");
  EXPECT_TRUE(log.TakeError("You try to get the string [hi] early."));
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("Text file for Russian not found !"),
                                        testing::HasSubstr("Text file for English not found !")));
}

TEST(LanguageTables, AreParsedInEveryFormatOrRefused) {
  using Entries = std::vector<LocalTextData>;
  const struct {
    TextFormat format;
    std::string_view content;
    std::optional<Entries> expected;
  } cases[] = {
      {TextFormat::JsonSeveralRoot, R"({"x": 1, "data": [{"key": "a", "text": "б", "y": []}, 7]})", {{{"a", "б"}, {}}}},
      {TextFormat::JsonSingleRoot, R"({"data": {}})"},
      {TextFormat::JsonSingleRoot, "[]"},
      {TextFormat::JsonSingleRoot, ""},
      {TextFormat::XmlSingleRoot,
       R"(<LocalizationText><data><String key="a" text="1 &lt; 2"/><String><key>b</key></String></data></LocalizationText>)",
       {{{"a", "1 < 2"}, {}}}},
      {TextFormat::XmlSeveralRoot, "<LocalizationText><data>"},
      {TextFormat::XmlSingleRoot, "<Other><data/></Other>"},
      {TextFormat::Obsolete,
       "Keys,English,Russian\r\n007,\" one, \\two \",x\n\r,skipped,x\rshort\nreal,1.50",
       {{{"7", "one, two"}, {"real", "1.5"}}}},
      {TextFormat::Obsolete, "Keys,Russian\na,b"},
      {TextFormat::Obsolete, "Keys,English\n"},
      {TextFormat::none, R"({"data": []})"},
  };
  for (const auto& [format, content, expected] : cases) {
    const auto table = LocalizationText::TryParse(content, format, "English");
    EXPECT_EQ(table ? std::optional(table->data) : std::nullopt, expected) << content;
  }
}

TEST_F(Localizing, ADownloadedTableIsReadFromTheCacheUntilTheVersionChanges) {
  LocalServer server;
  FetchTablesFrom(server);
  server.Serve("/text/english.json", "<html>");
  EXPECT_EQ(LoadEnglish(), "failed");
  server.Serve("/text/english.json", Greeting("First"));
  EXPECT_EQ(LoadEnglish(), "First");

  server.Serve("/text/english.json", Greeting("Second"));
  EXPECT_EQ(LoadEnglish(), "First");
  EXPECT_EQ(server.Requests().size(), 2u);

  Platform::Files::Write(Platform::Folders::Cache() + "/CachedText/english1.0.0.t", "");
  EXPECT_EQ(LoadEnglish(), "Second") << "a damaged copy is fetched again";
  EXPECT_TRUE(log.TakeError("Cached table is no table: runtime_error - " + Platform::Folders::Cache()));
  server.Serve("/text/english.json", Greeting("Third"));
  Platform::Device().applicationVersion = "1.4";
  EXPECT_EQ(LoadEnglish(), "Third");
}

TEST_F(Localizing, ATableAsLargeAsMayBeDownloadedIsReadFromTheCache) {
  LocalServer server;
  FetchTablesFrom(server);
  const auto table = [](std::size_t size) {
    const std::string start = R"({"data": [{"key": "hi", "text": "Large"}, {"key": "pad", "text": ")";
    return start + std::string(size - start.size() - 4, 'x') + "\"}]}";
  };
  server.Serve("/text/english.json", table(LoadableLangText::kLargestTableBytes));
  EXPECT_EQ(LoadEnglish(), "Large");
  server.Serve("/text/english.json", Greeting("Small"));
  EXPECT_EQ(LoadEnglish(), "Large");
  EXPECT_EQ(server.Requests().size(), 1u) << "the cached table is used";
  EXPECT_THAT(log.errors, testing::IsEmpty());

  Platform::Files::Remove(*LoadableLangText::GetCachePath(server.Url("/text/english")));
  server.Serve("/text/english.json", table(LoadableLangText::kLargestTableBytes + 1));
  EXPECT_EQ(LoadEnglish(), "failed") << "larger than may be downloaded";
}

TEST_F(Localizing, ATableForALanguageThatWasLeftMeanwhileIsDropped) {
  Boot();
  LocalServer server;
  FetchTablesFrom(server);
  server.Serve("/text/russian.json", Greeting("Привет"));
  Languages::SetLanguage(Russian);
  Languages::SetLanguage(English);
  ASSERT_TRUE(RunOnlineUntil([] { return !SceneLoaderBase::IsResourcesAreWaiting(); }));
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(GetString("hi"), "Hello");
}

TEST_F(Localizing, ALanguageMenuSwitchesItsFlagAndTheBoundTexts) {
  Boot();
  const auto label = [](std::string key) -> Text& {
    GameObject& object = GameObject::Create(key);
    Text& text = object.Add<Text>("Authored");
    object.Add<LanguageTextKey>(LanguageTextKey::Setup{key});
    return text;
  };
  const Text& known = label("hi");
  const Text& unknown = label("bye");

  const auto flag = [] { return Sprite::Of(Texture::Create(Pixmap::Filled(1, 1, Colors::kWhite))); };
  const Sprite russianFlag = flag();
  GameObject& list = GameObject::Create("List");
  list.Add<ToggleGroup>();
  GameObject& object = GameObject::Create("Button");
  const Image& shown = object.Add<Image>();
  Text& name = GameObject::Create("Name").Add<Text>();
  const Template toggle{"Toggle", [](GameObject& root) {
                          root.Add<Image>();
                          root.Add<Toggle>();
                          root.Add<LangToggle>();
                        }};
  object
      .Add<LangButton>(LangButton::Setup{
          .lang_array = {{"English", flag()}, {"russian", russianFlag}, {"German", flag()}, {"Pirate", flag()}},
          .toggles_parrent = list.transform,
          .toggle_template = toggle,
          .language_text = name})
      .SpawnToggles();
  EXPECT_TRUE(log.TakeError("Icon Key should be language name, but is: Pirate"));
  EXPECT_EQ(name.GetText(), "Language: English");
  EXPECT_FALSE(list.transform.Find("German")->gameObject.ActiveSelf());
  const Toggle& english = *list.transform.Find("English")->gameObject.Get<Toggle>();
  EXPECT_TRUE(english.IsOn());

  list.transform.Find("Russian")->gameObject.Get<Toggle>()->SetIsOn(true);
  EXPECT_FALSE(english.IsOn());
  EXPECT_EQ(shown.GetSprite(), russianFlag);
  EXPECT_EQ(name.GetText(), "Язык: Русский");
  EXPECT_EQ(known.GetText(), "Привет");
  EXPECT_EQ(unknown.GetText(), "Authored");
}

TEST_F(Localizing, TheSlidingPanelOpensAtTheLanguageInForceAndTurnsBackMidway) {
  Settings().available_languages = {German, English, Russian};
  Boot();
  GameObject& object = GameObject::Create("Panel");
  RectTransform::Of(object).SetSize({100.f, 200.f});
  GameObject& content = object.CreateChild("Content");
  RectTransform::Of(content).SetSize({100.f, 600.f}).SetAnchoredPosition({0.f, 200.f});
  for (const Language lang : Settings().available_languages) {
    GameObject& choice = content.CreateChild("Toggle");
    choice.Add<Toggle>();
    choice.Add<LangToggle>(lang);
  }
  const ScrollView& view = object.Add<ScrollView>(ScrollView::Setup{RectTransform::Of(content)});
  auto& panel = object.Add<SlidingPanel>(SlidingPanel::Setup{.slide_direction = {0.f, -1.f}});
  RunFrames(1);

  panel.ShowMenu();
  RunSeconds(0.25f);
  EXPECT_NEAR(view.NormalizedPosition().y, 0.5f, 1e-3f);
  EXPECT_NEAR(object.transform.LocalPosition().y, -100.f, 10.f);
  panel.ShowMenu();
  RunSeconds(0.25f);
  EXPECT_NEAR(object.transform.LocalPosition().y, -50.f, 10.f);
  ASSERT_TRUE(RunUntil([&] { return !panel.isMoving; }, 1.f));
  EXPECT_NEAR(object.transform.LocalPosition().y, 0.f, 1e-3f);
}

}  // namespace
