/*
 * Starts the game on stored files that are cut short, too large, nested too deeply or not files at
 * all, and checks that the menu still comes up and play goes on. A scenario is a row of steps: an
 * optional `prepare` plants the trouble, then `play` acts as the child and states what must hold.
 * Steps without a `prepare` start on what the step before left on the disk, so their order
 * matters. `tableServer` is the state that a step's two halves share in memory.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/localization/loadable_lang_text.h"
#include "game/driving/car/car_controller.h"
#include "game/shell/progress/game_settings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "tests/support/local_server.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/menu.h"
#include "tools/playtest/skills/missions.h"

namespace {

/// Whatever else has gone wrong, the child gets a picture and a menu that leads into the game, and they survive what a
/// device does to an application.
void GameComesUp(Player& child) {
  child.Wait(3.f);
  child.Resize({960, 720});
  child.LeaveAndReturn();
  child.Resize({1280, 720});
  child.Wait(1.f);
  child.Expect(!Camera::All().empty(), "a camera shows the scene");
  child.WaitForScene("MainMenu");
  child.Tap("Play");
  ArriveAt(child, "Game");
  child.Shot("playing");
}

void DamagePreferences(Player::Setup&) {
  // The closing brace is missing, so this is no whole JSON text, yet a coin can be read from it. A
  // reader that kept what it had parsed before the end would show 1 coin and not the 0 that
  // StartsAfresh expects.
  Platform::Files::Write(Platform::Folders::Data() + "/preferences.json", "{\"CoinsAmount\": 1");
}

void StartsAfresh(Player& child) {
  child.ExpectError("preferences.json is damaged");
  GameComesUp(child);
  child.Expect(Platform::Preferences::GetInt("CoinsAmount") == 0, "nothing of the damaged file is believed");
  child.Shot("started");
}

void BlockDataFolder(Player::Setup&) {
  // The home becomes a plain file, and nothing can be created beneath one. Unlike a folder without
  // write permission, this holds for a privileged user too.
  const std::string notAFolder = Platform::Folders::Cache() + "/not-a-folder";
  Platform::Files::Write(notAFolder, "");
  Platform::Folders::SetHome(notAFolder);
}

void PlaysOnWithoutSaving(Player& child) {
  child.ExpectError("Cannot save");
  GameComesUp(child);
}

// A function and not a constant, so that the folder is looked up when a step runs and not while
// the static scenarios are being built.
std::string CarsPath() { return Platform::Folders::Data() + "/CarModelContainer.json"; }
std::string PreferencesPath() { return Platform::Folders::Data() + "/preferences.json"; }

/// Whole on the outside, and 100,000 levels deep within.
void NestCarsDeep(Player::Setup& setup) {
  SkipTutorial(setup);
  constexpr int kLevels = 100'000;
  // The brackets balance, so a look at both ends finds nothing amiss. A parser that calls itself
  // for each level would need 100,000 nested calls here.
  Platform::Files::Write(CarsPath(),
                         R"({"CarModelParameters": )" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}");
}

/// 64 GiB, though hardly any of it is on the disk.
void SwellPreferences(Player::Setup&) {
  Platform::Files::Write(PreferencesPath(), R"({"CoinsAmount": 7})");
  // Growing a file this way fills it with zeros that need no disk blocks. The shift is done in
  // `std::uintmax_t`, since 64 << 30 does not fit an `int`.
  std::filesystem::resize_file(PreferencesPath(), std::uintmax_t{64} << 30);
  Platform::Preferences::Reload();
}

/// Into the city, and on for a while.
void Drives(Player& child) {
  EnterGame(child);
  // The 10 s count from the moment the game has been entered, so a slow start does not shorten the
  // drive.
  const float end = Time::RealNow() + 10.f;
  DriveOnUntil(child, "it has driven for 10 s", [end] { return Time::RealNow() > end; });
}

void DrivesWithTheFirstCars(Player& child) {
  child.ExpectError(CarsPath() + " is damaged and has been set aside");
  Drives(child);
  child.Expect(Platform::Files::Exists(CarsPath() + ".damaged"), "the deep file is kept aside");
  child.Shot("deep-cars");
}

// The deep file was moved away in the step before, so no error is announced here.
void DrivesAgain(Player& child) {
  Drives(child);
  child.Shot("deep-cars-next-start");
}

void PlaysWithFreshPreferences(Player& child) {
  child.ExpectError(PreferencesPath() + " is larger than");
  child.ExpectError(PreferencesPath() + " is damaged and has been set aside");
  PressPlay(child);
  child.Wait(5.f);
  child.Expect(static_cast<bool>(CarController::instance), "a car is there to drive");
  // The planted file says 7, so a 0 shows that its readable beginning was not used either.
  child.Expect(Platform::Preferences::GetInt("CoinsAmount") == 0, "nothing of the huge file is believed");
  child.Shot("huge-preferences");
}

void PlaysOnAtTheNextStart(Player& child) {
  PressPlay(child);
  child.Wait(5.f);
  child.Expect(static_cast<bool>(CarController::instance), "a car is there to drive");
  // `file_size` throws when there is no file, so this also proves that new preferences were
  // written after the huge ones were set aside.
  child.Expect(std::filesystem::file_size(PreferencesPath()) < 4096, "the preferences are the game's own again");
  child.Shot("huge-preferences-next-start");
}

/// Since this run's process began, which its preparation is part of.
double SecondsSinceTheStart() {
  std::ifstream file("/proc/self/stat");
  // The program's name may itself hold spaces and brackets, so the fields are counted from the
  // last closing bracket and not from the front.
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // After the name, which is in brackets: the state is the third field, and the start the twenty-second.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  // Reads 19 fields, the 3rd to the 21st, so that the next one read is the 22nd.
  for (int number = 3; number < 22; ++number) fields >> field;
  unsigned long long startTicks = 0;
  fields >> startTicks;
  timespec now{};
  // The kernel gives the start in clock ticks since boot, so the present must be on the boot clock
  // as well. With 100 ticks a second, a start at 250,000 ticks is 2,500 s, and at 2,503.2 s the
  // run is 3.2 s old.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
         static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Within 5 s of the start, however long what is read from outside.
void MenuComesUpAtOnce(Player& child) {
  child.WaitForScene("MainMenu");
  const double seconds = SecondsSinceTheStart();
  fmt::print("the menu came up {:.2f} s after the start\n", seconds);
  child.Expect(seconds < 5., "the menu comes up within 5 s");
}

/// As large as a stored file may be, of empty records, after `start` and before `end`.
std::string EmptyRecords(std::string_view start, std::string_view end, std::size_t size) {
  // The first record adds 2 characters and later ones 4, but the loop leaves room for 4 each time,
  // so `size` is not exceeded. With "[", "]" and 12 the text grows from 1 to 3, 7 and 11, and the
  // end makes it 12: three records. When not even one fits, the result is just `start` and `end`.
  std::string text(start);
  while (text.size() + 4 + end.size() <= size) text += text.size() == start.size() ? "{}" : ", {}";
  return text + std::string(end);
}

void FillPreferencesWithRecords(Player::Setup&) {
  // Well-formed and within the size limit, so neither of those checks turns it away and the
  // records themselves have to be dealt with.
  Platform::Files::Write(PreferencesPath(), EmptyRecords(R"({"x": [)", "]}", Platform::Files::kStoredFileLimit));
  Platform::Preferences::Reload();
}

void DropsTheRecordsAtOnce(Player& child) {
  child.ExpectError(PreferencesPath() + R"(: the value of "x" is a list or a record)");
  MenuComesUpAtOnce(child);
  child.Shot("records-in-preferences");
}

// Follows DropsTheRecordsAtOnce: a small file shows that the dropped records were not written
// back.
void StartsCleanly(Player& child) {
  MenuComesUpAtOnce(child);
  child.Expect(std::filesystem::file_size(PreferencesPath()) < 4096, "the preferences are the game's own again");
}

void FillCarsWithRecords(Player::Setup& setup) {
  SkipTutorial(setup);
  Platform::Files::Write(CarsPath(), EmptyRecords("[", "]", Platform::Files::kStoredFileLimit));
}

void DrivesAtOnceWithTheFirstCars(Player& child) {
  child.ExpectError(CarsPath() + " is damaged and has been set aside");
  MenuComesUpAtOnce(child);
  Drives(child);
  child.Shot("records-for-cars");
}

// Filled by ServeTables in a step's `prepare` and used unchecked in its `play`, so only steps that
// prepare with it may touch it.
std::optional<LocalServer> tableServer;

/// The game's tables come from a server.
void ServeTables() {
  tableServer.emplace();
  for (const char* language : {"english", "russian"}) {
    tableServer->Serve(fmt::format("/text/Text{}.json", language),
                       Resources::Read(fmt::format("LanguageText/Text{}.json", language)).value());
  }
  Lumo::LumoSettingsData& settings = Lumo::LumoSettings::Settings();
  settings.localized_text_path = {tableServer->Url("/text/Text"), ""};
  settings.localized_local_storage.clear();
}

/// A cached one is a list of 150,000 empty records.
void CacheTableOfRecords(Player::Setup&) {
  // Must come first, since the cache path is worked out from the server's address.
  ServeTables();
  for (const char* language : {"english", "russian"}) {
    const auto cached = Lumo::Localization::LoadableLangText::GetCachePath(tableServer->Url("/text/Text") + language);
    // With one bracket at either end, n records take 4n characters, so this size gives exactly
    // 150,000.
    Platform::Files::Write(cached.value(), EmptyRecords("[", "]", 150'000 * 4));
  }
}

void FetchesTheTableAgain(Player& child) {
  child.ExpectError("LoadableLangText: Cached table is no table");
  MenuComesUpAtOnce(child);
  child.WaitUntil("the table is fetched again", [] { return !tableServer->Requests().empty(); });
  // A request only shows that the fetch has begun. The table still has to arrive, and the next
  // step counts on finding it in the cache.
  child.Wait(3.f);
  child.Shot("records-for-a-table");
}

void ReadsTheCachedTable(Player& child) {
  MenuComesUpAtOnce(child);
  // Leaves time for a late request to show itself before the list is found empty.
  child.Wait(3.f);
  child.Expect(tableServer->Requests().empty(), "the table fetched last time is read from the cache");
}

/// What can never be opened as a file, in place of the preferences, which the start finds.
void PlantInPreferences(void (*plant)(const std::string& path)) {
  // Whatever is still waiting to be written goes out first, or it could land on what is planted.
  // The old file must go as well, because neither a socket nor a link can be created under a name
  // that is taken.
  Platform::Files::Flush();
  std::filesystem::remove(PreferencesPath());
  plant(PreferencesPath());
  Platform::Preferences::Reload();
}

/// The start sets aside what it found, and the progress made afterwards is saved in its place.
void MakesProgressOnWhatWasPlanted(Player& child) {
  child.ExpectError(PreferencesPath() + " is no plain file");
  child.ExpectError(PreferencesPath() + " is damaged and has been set aside");
  MenuComesUpAtOnce(child);
  GameSettings::SetTutorialComplete(true);
  // KeepsTheCoinsAtTheNextStart looks for this same number and for the finished tutorial.
  GameSettings::SetCoinsAmount(230);
}

void PlantSocket(Player::Setup&) {
  PlantInPreferences([](const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int socketNumber = socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket's entry in the folder, and closing does not remove it. What stays
    // behind has a name but cannot be opened as a file.
    bind(socketNumber, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(socketNumber);
  });
}

void PlantLinkToItself(Player::Setup&) {
  // A relative target is resolved from the link's own folder, so the link leads back to itself and
  // opening it fails with too many levels of links.
  PlantInPreferences([](const std::string& path) { std::filesystem::create_symlink("preferences.json", path); });
}

void KeepsTheCoinsAtTheNextStart(Player& child) {
  MenuComesUpAtOnce(child);
  // `symlink_status` looks at the entry itself, so a link would not pass for a plain file.
  child.Expect(std::filesystem::is_regular_file(std::filesystem::symlink_status(PreferencesPath())),
               "the preferences are a plain file");
  child.Expect(GameSettings::GetCoinsAmount() == 230 && GameSettings::IsTutorialComplete(), "the progress is kept");
  // Clears what was set aside, so that the second planting does not meet the remains of the first.
  std::filesystem::remove_all(PreferencesPath() + ".damaged");
}

// The steps form seven pairs: one meets the trouble, and the next shows that a later start is free
// of it. The cached table's second step serves the tables again, since a server does not outlive
// its process.
const Scenario outsideFiles(
    "outside-files",
    {{.prepare = NestCarsDeep, .play = DrivesWithTheFirstCars},
     {.play = DrivesAgain},
     {.prepare = SwellPreferences, .play = PlaysWithFreshPreferences},
     {.play = PlaysOnAtTheNextStart},
     {.prepare = FillPreferencesWithRecords, .play = DropsTheRecordsAtOnce},
     {.play = StartsCleanly},
     {.prepare = FillCarsWithRecords, .play = DrivesAtOnceWithTheFirstCars},
     {.play = DrivesAgain},
     {.prepare = CacheTableOfRecords, .play = FetchesTheTableAgain, .hasOwnServer = true},
     {.prepare = [](Player::Setup&) { ServeTables(); }, .play = ReadsTheCachedTable, .hasOwnServer = true},
     {.prepare = PlantSocket, .play = MakesProgressOnWhatWasPlanted},
     {.play = KeepsTheCoinsAtTheNextStart},
     {.prepare = PlantLinkToItself, .play = MakesProgressOnWhatWasPlanted},
     {.play = KeepsTheCoinsAtTheNextStart}});

// The middle step prepares nothing and so starts on what the recovery from the damaged preferences
// left.
const Scenario startUp("start-up", {{.prepare = DamagePreferences, .play = StartsAfresh},
                                    {.play = GameComesUp},
                                    {.prepare = BlockDataFolder, .play = PlaysOnWithoutSaving}});

}  // namespace
