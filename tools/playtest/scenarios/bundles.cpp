/*
 * Checks that the voices come from downloaded bundles, stay cached between runs, follow a new
 * edition and outlast the loss of the server. A preparation packs the sounds, serves them from
 * this machine and points the settings there. The run then listens to a voice of the main menu,
 * tells its edition by its length and, where there is a server, compares the requests received
 * with those expected. Later runs build on the cache that earlier ones left in the shared home, so
 * their order matters.
 */
#include "tools/bake/bundles/bundles.h"

#include <set>

#include "engine/scene/resources.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/bundles/bundles_manager.h"
#include "platform/calendar.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/local_server.h"
#include "tests/support/ogg_pages.h"
#include "tools/playtest/scenario.h"

namespace {

using Lumo::Audio::AudioControllerBase;

constexpr float kStartUpSeconds = 90.f;

/// The second edition of the English voices is the Russian recordings, which are told from the first by their lengths.
enum class Edition { First, Second };

// Lives from the preparation to the end of the process, as the run reads its requests. Each run
// that needs one starts its own, so requests of earlier runs are not counted. It is empty after
// `LoseTheServer`, where `ExpectDownloads` must not be called.
std::optional<LocalServer> server;

void StoreBundlesAt(std::string root) {
  Lumo::LumoSettingsData& settings = Lumo::LumoSettings::Settings();
  settings.asset_bundle_storage_enabled = true;
  settings.global_bundle_storage_path = std::move(root);
  settings.localized_local_storage.clear();
  Lumo::AssetBundles::BundlesManager::Settings()->manifest_state = Lumo::AssetBundles::ManifestLogic::CheckAll;
}

void Serve(Edition edition) {
  Bake::BundleContents contents = Bake::CollectSoundBundles(Resources::Folder());
  // The bundle keeps its English name and gets the Russian content, so the game sees a changed
  // bundle and not another language.
  if (edition == Edition::Second) contents.at("english.locale") = contents.at("russian.locale");
  server.emplace();
  for (const auto& [path, bytes] : Bake::PackBundles(contents)) server->Serve("/" + path, bytes);
  // Comes after the server has started, since the address is taken from it.
  StoreBundlesAt(server->Url());
}

// The temporary server is gone when the statement ends, which leaves the game an address where it
// no longer answers.
void LoseTheServer() { StoreBundlesAt(LocalServer().Url()); }

// The clock then stands still, as `start` is worked out once. Days count from the start of this
// run and not from the day of the previous one: the second run, on 2 June by default, moves to 10
// June with 8, and the fourth to 12 July with 40.
void StartOnDay(int day) {
  Platform::Calendar::SetClock([start = Platform::Calendar::Now() + std::chrono::days(day)] { return start; });
}

AudioClipPtr ListenToAVoice(Player& child) {
  const auto& voices = AudioControllerBase::GetGroup(Lumo::Audio::AudioGroupSettings::VOICE);
  child.WaitUntil("a figure of the menu speaks", [&] { return voices.IsSoundPlayingAny(); });
  const Lumo::Audio::PlayingSound voice = voices.GetAllPlaying().front();
  // Taken while the voice still plays, as the handle turns false once the line has been said.
  const AudioClipPtr line = voice.Clip();
  child.WaitUntil("the line has been said", [&] { return !voice; });
  return line;
}

void HearsEdition(Player& child, Edition edition) {
  child.WaitForScene("MainMenu", kStartUpSeconds);
  const AudioClipPtr line = ListenToAVoice(child);
  // The built-in recordings of the same name serve as rulers. Were English 2 s long and Russian 3
  // s, a voice of 3 s would be the second edition. Should the two be equally long, the run fails
  // rather than guess.
  const AudioClipPtr english = AudioClip::Load("Sounds/MultiLanguage/English/" + line->Name());
  const AudioClipPtr russian = AudioClip::Load("Sounds/MultiLanguage/Russian/" + line->Name());
  child.Expect(english->Length() != russian->Length(), "the two editions can be told apart");
  child.Expect(line != english && line != russian, "the voice is not the built-in one");
  child.Expect(line->Length() == (edition == Edition::First ? english : russian)->Length(),
               "it is of the right edition");
}

void ExpectDownloads(Player& child, const std::multiset<std::string>& expected) {
  // A multiset keeps duplicates, so a bundle that is fetched twice fails the comparison; the order
  // of the requests does not matter.
  std::multiset<std::string> bundles;
  for (const LocalServer::Request& request : server->Requests()) {
    // Keeps what follows the last slash, as "english.locale" of "/some/folder/english.locale".
    bundles.insert(request.target.substr(request.target.rfind('/') + 1));
  }
  child.Expect(bundles == expected, "only what is needed is downloaded, and once");
}

void DownloadsTheVoices(Player& child) {
  HearsEdition(child, Edition::First);
  ExpectDownloads(child, {"AndroidBundles", "english.locale", "nonlanguage.locale"});
  child.Shot("downloaded");
}

void PublishAWeekLater(Player::Setup&) {
  StartOnDay(8);
  Serve(Edition::Second);
}

void PicksUpTheNewVoices(Player& child) {
  HearsEdition(child, Edition::Second);
  // The bundle without a language has not changed, so it must come from the cache.
  ExpectDownloads(child, {"AndroidBundles", "english.locale"});
}

// A day after the second edition was published. The run declares no load error, unlike the one a
// month later.
void LoseTheServerNextDay(Player::Setup&) {
  StartOnDay(9);
  LoseTheServer();
}

void LoseTheServerForAMonth(Player::Setup&) {
  StartOnDay(40);
  LoseTheServer();
}

void AsksInVainAndSpeaksOn(Player& child) {
  child.ExpectError("Load error: ");
  HearsEdition(child, Edition::Second);
}

/// Every run here plays with the sound on, so that the voices are decoded as a child would hear them.
void HearTheMix(Player::Setup& setup) {
  // A file chosen through the options is kept; otherwise one in the cache will do.
  if (setup.mixFile.empty()) setup.mixFile = Platform::Folders::Cache() + "/mix.wav";
}

/// Replaces the cached English voices with a copy in which every recording has intact pages and a hostile header.
void CraftTheCachedVoices() {
  Platform::Zip::Entries voices = Bake::CollectSoundBundles(Resources::Folder()).at("english.locale");
  for (auto& [path, bytes] : voices) bytes = OggPages::WithWrappingComment(bytes);
  const std::string folder = Platform::Folders::Cache() + "/Bundles/english.locale.versions";
  // Overwrites the cached versions under their own names, so the game still takes them for what it
  // downloaded. The run before must have filled the folder, or there is nothing to replace.
  for (const std::string& version : Platform::Files::List(folder)) {
    Platform::Files::Write(folder + "/" + version, Platform::Zip::Pack(voices));
  }
}

// The first run fills the cache. The second finds its English voices altered, reports a sound and
// downloads that one bundle again. The third downloads nothing, which shows that the fresh copy
// was kept.
const Scenario craftedVoice("bundles-crafted-voice", {{.prepare =
                                                           [](Player::Setup& setup) {
                                                             HearTheMix(setup);
                                                             Serve(Edition::First);
                                                           },
                                                       .play = DownloadsTheVoices,
                                                       .hasOwnServer = true},
                                                      {.prepare =
                                                           [](Player::Setup& setup) {
                                                             HearTheMix(setup);
                                                             Serve(Edition::First);
                                                             CraftTheCachedVoices();
                                                           },
                                                       .play =
                                                           [](Player& child) {
                                                             child.ExpectError("The sound english.locale/");
                                                             HearsEdition(child, Edition::First);
                                                             ExpectDownloads(child, {"english.locale"});
                                                           },
                                                       .hasOwnServer = true},
                                                      {.prepare =
                                                           [](Player::Setup& setup) {
                                                             HearTheMix(setup);
                                                             Serve(Edition::First);
                                                           },
                                                       .play =
                                                           [](Player& child) {
                                                             HearsEdition(child, Edition::First);
                                                             ExpectDownloads(child, {});
                                                           },
                                                       .hasOwnServer = true}});

// The same home goes through a first download, an update, a day without the server and a month
// without it. The last two can speak in the second edition only from what the update left in the
// cache.
const Scenario bundles(
    "bundles",
    {{.prepare = [](Player::Setup&) { Serve(Edition::First); }, .play = DownloadsTheVoices, .hasOwnServer = true},
     {.prepare = PublishAWeekLater, .play = PicksUpTheNewVoices, .hasOwnServer = true},
     {.prepare = LoseTheServerNextDay,
      .play = [](Player& child) { HearsEdition(child, Edition::Second); },
      .hasOwnServer = true},
     {.prepare = LoseTheServerForAMonth, .play = AsksInVainAndSpeaksOn, .hasOwnServer = true}});

}  // namespace
