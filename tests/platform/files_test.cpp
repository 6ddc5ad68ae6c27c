/*
 * Exercises stored files from the raw writes up to the preference store that is built on them.
 * Most tests set a file up, let Files or Preferences act on it, and compare what those report with
 * what OnDisk finds. A save may still be pending when the call returns, so Files::Flush comes
 * before a look at the disk, and Preferences::Reload stands in for a restart. LogCapture gathers
 * the errors; TakeError removes the one it matches, so an empty list at the end proves that
 * nothing else was logged.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/folders.h"
#include "platform/preferences.h"
#include "tests/support/log_capture.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Past the writer's memory.
std::string OnDisk(const std::string& path) {
  // A file that cannot be opened reads as an empty string, so a comparison with the expected text
  // fails instead of throwing.
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Takes from this thread, for as long as it lives, the right to read any file that root has, so that a file's mode
/// counts for the tests as it does for a player.
class WithoutOverrides {
 public:
  WithoutOverrides() {
    syscall(SYS_capget, &_header, _kept);
    // The change is made on a copy, because the destructor needs the sets in _kept as they were
    // found.
    __user_cap_data_struct lowered[2] = {_kept[0], _kept[1]};
    // Just the effective bits are cleared. The permitted ones stay, and without them the
    // destructor could not raise the rights again.
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &_header, lowered);
  }
  ~WithoutOverrides() { syscall(SYS_capset, &_header, _kept); }
  WithoutOverrides(const WithoutOverrides&) = delete;
  WithoutOverrides& operator=(const WithoutOverrides&) = delete;

 private:
  // Version 3 of the interface spreads the capabilities over two structures, hence the arrays of
  // two. Process number 0 means the calling thread, so work done on other threads keeps its
  // rights.
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct _kept[2] = {};
};

/// What the damaged copies of a file that were set aside hold.
std::vector<std::string> DamagedCopiesOf(const std::string& path) {
  std::vector<std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path())) {
    const std::string name = entry.path().filename();
    // The part between the file's name and the suffix is left open, since several copies need
    // different names. Folders are skipped, as one test plants a folder with such a name. The
    // order of a directory listing is unspecified, so callers compare without order.
    if (entry.is_regular_file() && name.starts_with(fs::path(path).filename().native()) && name.ends_with(".damaged")) {
      contents.push_back(OnDisk(entry.path()));
    }
  }
  return contents;
}

TEST(Files, ASaveIsSeenAtOnceAndTheLastOneReachesTheDisk) {
  const std::string path = Folders::Data() + "/deep/coins";
  for (int coins = 1; coins <= 500; ++coins) {
    Files::Save(path, std::to_string(coins));
    // Nothing has been flushed yet, so the read has to give the newest value even while the disk
    // holds an older one or none.
    ASSERT_EQ(Files::Read(path), std::to_string(coins));
    // The listing must include a file whose save is still pending, and must not show the partial
    // file that a write in progress uses.
    ASSERT_THAT(Files::List(Folders::Data() + "/deep"), ElementsAre("coins"));
  }
  Files::Flush();
  EXPECT_EQ(OnDisk(path), "500");
}

TEST(Files, AnEarlierSaveNeverUndoesAWriteOrARemoval) {
  const std::string folder = Folders::Cache() + "/bundles";
  // Repeated because the fault it looks for depends on timing: a pending save that lands after the
  // later call.
  for (int round = 0; round < 20; ++round) {
    Files::Save(folder + "/a", "saved");
    Files::Write(folder + "/a", "written");
    Files::Flush();
    ASSERT_EQ(OnDisk(folder + "/a"), "written");

    Files::Save(folder + "/b", "saved");
    // Removing the folder must also cancel the pending save of a file inside it, or the flush
    // would create the folder again.
    ASSERT_TRUE(Files::Remove(folder));
    Files::Flush();
    ASSERT_FALSE(Files::Exists(folder));
  }
}

TEST(Files, AReaderNeverSeesHalfAFile) {
  const std::string path = Folders::Data() + "/large";
  // The versions differ in both length and letter, so a file cut short, or one that mixes the two,
  // equals neither.
  const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
  Files::Write(path, versions[0]);
  // The thread's destructor requests a stop and joins, which also ends the writer when an
  // assertion returns early from the test.
  const std::jthread writer([&](std::stop_token stop) {
    for (int round = 0; !stop.stop_requested(); ++round) Files::Write(path, versions[round % 2]);
  });
  for (int look = 0; look < 50; ++look) {
    const std::string seen = OnDisk(path);
    ASSERT_TRUE(seen == versions[0] || seen == versions[1]);
  }
}

TEST(Files, TheEndOfTheProcessWaitsForSaves) {
  const std::string path = Folders::Data() + "/last-words";
  // The statement runs in a child process, so the parent can learn of the save only from the disk.
  // There is no Flush: std::exit itself has to wait for the pending save.
  EXPECT_EXIT((Files::Save(path, "goodbye"), std::exit(0)), testing::ExitedWithCode(0), "");
  EXPECT_EQ(OnDisk(path), "goodbye");
}

TEST(Files, AnUnwritableFolderIsLoggedOnceAndTheValueLastsTheRun) {
  LogCapture log;
  // A plain file now has the folder's name, so the folder cannot be created and each write below
  // it fails.
  Files::Write(Folders::Data(), "a file where the folder should be");
  const std::string path = Folders::Data() + "/coins";
  for (const char* coins : {"1", "2"}) {
    Files::Save(path, coins);
    Files::Flush();
  }
  // Two failed saves leave a single error. The direct Write further down reports its failure to
  // the caller by throwing instead.
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr(path)));
  EXPECT_EQ(Files::Read(path), "2");
  EXPECT_THROW(Files::Write(path, "3"), std::system_error);
}

TEST(Files, ASaveDeletesWhatWritersThatHaveDiedLeftHalfWritten) {
  // A process that has ended, whose number no other has taken yet.
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string folder = Folders::Data();
  // A partial file's name ends in the numbers of the process and thread that wrote it. Those of
  // the ended process go, even when they belong to another file such as cars.json. One that
  // carries this living process's number stays, as do names that lack the full pattern.
  const struct {
    std::string name;
    bool stays;
  } cases[] = {
      {fmt::format("coins.{}-{}.partial", dead, dead), false},
      {fmt::format("cars.json.{}-{}.partial", dead, dead + 1), false},
      {fmt::format("coins.{}-{}.partial", getpid(), getpid() + 1), true},
      {"notes.partial", true},
      {fmt::format("coins.{}", dead), true},
  };
  std::filesystem::create_directories(folder);
  for (const auto& [name, stays] : cases) std::ofstream(folder + "/" + name) << "half";
  Files::Save(folder + "/coins", "1");
  Files::Flush();
  for (const auto& [name, stays] : cases) EXPECT_EQ(std::filesystem::exists(folder + "/" + name), stays) << name;
}

TEST(Files, AWriteCannotBeRedirectedByWhatWasPlantedUnderItsPartialName) {
  const std::string outside = Folders::Cache() + "/outside";
  const std::string path = Folders::Data() + "/coins";
  // Foretells the partial name that Write will use on this thread, so that something can be
  // waiting there.
  const std::string partial = fmt::format("{}.{}-{}.partial", path, getpid(), gettid());
  Files::MakeFolder(Folders::Data());
  for (const bool isLink : {true, false}) {
    Files::Write(outside, "untouched");
    fs::remove(partial);
    if (isLink) {
      fs::create_symlink(outside, partial);
    } else {
      std::ofstream(partial) << "left by a process that had this one's number";
    }
    Files::Write(path, "5");
    EXPECT_EQ(OnDisk(outside), "untouched") << isLink;
    EXPECT_EQ(OnDisk(path), "5") << isLink;
    // If the partial file were opened through the planted link and then renamed, the link itself
    // would end up under the final name.
    EXPECT_FALSE(fs::is_symlink(path)) << isLink;
    // symlink_status looks at the link itself; a plain exists would follow it and report on the
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(partial))) << isLink;
  }
}

TEST(Files, SettingAsideNeverLosesAnEarlierDamagedCopy) {
  const std::string path = Folders::Data() + "/preferences.json";
  // A folder with something in it cannot be replaced by renaming a file over it, so the first
  // choice of name is taken from the start and each copy needs another.
  fs::create_directories(path + ".damaged");
  std::ofstream(path + ".damaged/note") << "a folder in the way";
  LogCapture log;
  for (const char* damage : {"first", "second", "third"}) {
    Files::Write(path, damage);
    Files::SetAside(path);
    EXPECT_FALSE(Files::Exists(path));
    // The message is matched only up to the file's path, because the rest of the new name varies
    // between copies.
    EXPECT_TRUE(log.TakeError(path + " is damaged and has been set aside as " + path));
  }
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_THAT(DamagedCopiesOf(path), UnorderedElementsAre("first", "second", "third"));
  EXPECT_EQ(OnDisk(path + ".damaged/note"), "a folder in the way");
}

TEST(Files, AStoredFileIsReadOnlyWhenItIsReadableAndOfASizeTheGameWrites) {
  const std::string path = Folders::Data() + "/coins";
  LogCapture log;
  EXPECT_EQ(Files::ReadStored(path), std::nullopt);
  EXPECT_THAT(log.errors, IsEmpty()) << "a file that is not there yet is no error";

  // The limit is inclusive: a file of exactly this size is read, and one byte more is refused
  // further down.
  Files::Write(path, std::string(Files::kStoredFileLimit, '1'));
  EXPECT_EQ(Files::ReadStored(path)->size(), Files::kStoredFileLimit);

  chmod(path.c_str(), 0);
  {
    // Root would read the file in spite of its mode, so the rights are dropped for just this read.
    const WithoutOverrides player;
    EXPECT_EQ(Files::ReadStored(path), std::nullopt);
  }
  EXPECT_TRUE(log.TakeError(path + " cannot be read: Permission denied"));
  EXPECT_TRUE(fs::exists(path)) << "what cannot be read may still be good";

  // Unlike an unreadable file, which stays in place, one that is too large counts as damaged and
  // is moved away, with an error for each of the two facts.
  Files::Write(path, std::string(Files::kStoredFileLimit + 1, '1'));
  EXPECT_EQ(Files::ReadStored(path), std::nullopt);
  EXPECT_TRUE(log.TakeError(path + " is larger than"));
  EXPECT_TRUE(log.TakeError(path + " is damaged and has been set aside"));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST(Files, OutsideNamesCannotLeaveAFolder) {
  // Dots matter only when they make up a whole part of the path: "..a" and "a.." are ordinary
  // names, whereas "a/../../b" goes down one level and up two.
  for (const char* name : {"a", "a/b.ogg", "..a", "a../b", "folder/"}) EXPECT_TRUE(Files::StaysInside(name)) << name;
  for (const char* name : {"", ".", "..", "../a", "a/../../b", "/etc/passwd", "a\\..\\b"}) {
    EXPECT_FALSE(Files::StaysInside(name)) << name;
  }
  // The explicit length keeps the null character in the name. Code that stops at the null would
  // see "..", although the whole view is not equal to it.
  EXPECT_FALSE(Files::StaysInside(std::string_view("..\0a", 4)));
}

TEST(Folders, FollowTheXdgVariablesAndIgnoreRelativeOnes) {
  Folders::SetHome("");
  setenv("HOME", "/users/kim", 1);
  setenv("XDG_DATA_HOME", "/games", 1);
  // A relative value is treated as if it were unset, so the cache folder falls back to .cache
  // under HOME.
  setenv("XDG_CACHE_HOME", "relative", 1);
  EXPECT_EQ(Folders::Data(), "/games/drivo");
  EXPECT_EQ(Folders::Cache(), "/users/kim/.cache/drivo");
}

TEST(Preferences, SavedValuesSurviveARestartWithTheirTypes) {
  // Written as a subtraction because 2147483648 does not fit an int, so the smallest int cannot be
  // written as one negated literal.
  Preferences::SetInt("coins", -2147483647 - 1);
  Preferences::SetInt("volume", 1);
  // Setting a float replaces the int under the same key. The file must then say 1.0, not 1, to
  // keep the kind across a restart.
  Preferences::SetFloat("volume", 1.f);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetString("имя", "Такси \"1\"\n");
  Preferences::Save();
  // Set after Save, so it must not reach the file: a save holds the values of the moment it was
  // asked for.
  Preferences::SetInt("unsaved", 1);
  Files::Flush();
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetInt("coins"), -2147483647 - 1);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1.f);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("имя"), "Такси \"1\"\n");
  EXPECT_THAT(OnDisk(Folders::Data() + "/preferences.json"), testing::HasSubstr(R"("volume": 1.0)"));
  EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
  EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, NumbersFromOtherWritersReadAsTheNearestWholeNumberThatFits) {
  // Covers both ends of the range: -3e9 is below INT_MIN, and "unsigned" is too large even for a
  // signed 64-bit number.
  Files::Write(Folders::Data() + "/preferences.json", R"({"real": 230.0, "negative": -3e9, "vast": 1e300,
      "most": 9223372036854775807, "unsigned": 18446744073709551615, "least": -9223372036854775808,
      "zero": -0.0, "half": 2.5, "text": "7", "truth": true, "nothing": null})");
  Preferences::Reload();
  const std::pair<const char*, int> kCases[] = {
      {"real", 230},         {"negative", INT_MIN}, {"vast", INT_MAX}, {"most", INT_MAX},
      {"unsigned", INT_MAX}, {"least", INT_MIN},    {"zero", 0},       {"half", -1},
      {"text", -1},          {"truth", -1},         {"nothing", -1},
  };
  // Whole numbers out of range are clamped, while fractions, texts, booleans and null give the
  // default. It is -1, which no valid case yields, so the two outcomes cannot be confused.
  for (const auto& [key, expected] : kCases) EXPECT_EQ(Preferences::GetCount(key, -1), expected) << key;
  // GetInt does not clamp as GetCount does: the same -3e9 gives its default.
  EXPECT_EQ(Preferences::GetInt("negative", -1), -1) << "beyond 32 bits";
}

TEST(Preferences, ANumberOfTheOtherKindReadsAsThatNumberAndAnyOtherValueIsIgnoredOnceByName) {
  const std::string path = Folders::Data() + "/preferences.json";
  Files::Write(path, R"({"silent": 0, "real": 230.0, "seven": 7, "vast": 1e300, "half": 2.5, "text": "230",
      "truth": true, "negative": -3e9, "name": "Limo", "nothing": null})");
  LogCapture log;
  Preferences::Reload();
  const struct {
    const char* key;
    // Each getter's result is widened to double, which holds every int and float exactly, so one
    // table can serve all the getters.
    double (*read)(const char* key);
    double expected;
    bool isIgnored;
  } kCases[] = {
      {"silent", [](const char* key) -> double { return Preferences::GetFloat(key, 1.f); }, 0., false},
      {"real", [](const char* key) -> double { return Preferences::GetInt(key, -1); }, 230., false},
      {"seven", [](const char* key) -> double { return Preferences::GetFloat(key, -1.f); }, 7., false},
      {"vast", [](const char* key) -> double { return Preferences::GetFloat(key); }, FLT_MAX, false},
      {"nothing", [](const char* key) -> double { return Preferences::GetFloat(key, -1.f); }, -1., false},
      {"half", [](const char* key) -> double { return Preferences::GetCount(key, -1); }, -1., true},
      {"text", [](const char* key) -> double { return Preferences::GetCount(key, -1); }, -1., true},
      {"truth", [](const char* key) -> double { return Preferences::GetCount(key, -1); }, -1., true},
      {"negative", [](const char* key) -> double { return Preferences::GetInt(key, -1); }, -1., true},
      {"name", [](const char* key) -> double { return Preferences::GetFloat(key, -1.f); }, -1., true},
  };
  // The second round must give the same values without logging again. Null falls back to the
  // default silently, and 1e300 is clamped to FLT_MAX silently.
  for (const int round : {1, 2}) {
    for (const auto& [key, read, expected, isIgnored] : kCases) {
      EXPECT_EQ(read(key), expected) << key;
      EXPECT_EQ(log.TakeError(fmt::format(R"({}: the value of "{}" is )", path, key)), isIgnored && round == 1)
          << key << ", read " << round << " times";
    }
  }
  // Reading "seven" as a float was no error, so its one report is still to come when it is read as
  // a text.
  EXPECT_EQ(Preferences::GetString("seven", "none"), "none");
  EXPECT_TRUE(log.TakeError(path + R"(: the value of "seven" is 7, where a text is read; it is ignored)"));
  // GetCount has already reported this key, so GetInt stays silent.
  EXPECT_EQ(Preferences::GetInt("truth", -1), -1);
  EXPECT_THAT(log.errors, IsEmpty()) << "once for each key, whoever reads it";
}

TEST(Preferences, AListOrARecordIsDroppedAloneByNameAndTheRestIsKept) {
  const std::string path = Folders::Data() + "/preferences.json";
  Files::Write(path, R"({"CoinsAmount": [230], "GraphicsQuality": {}, "deep": [[5]], "TutorialMissionIsCompleted": 1,
      "volume": 0.5, "name": "Limo"})");
  LogCapture log;
  Preferences::Reload();
  for (const char* key : {"CoinsAmount", "GraphicsQuality", "deep"}) {
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(log.TakeError(fmt::format(R"({}: the value of "{}" is a list or a record)", path, key))) << key;
  }
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_THAT(DamagedCopiesOf(path), IsEmpty());
  const auto isKept = [] {
    return Preferences::GetInt("TutorialMissionIsCompleted") == 1 && Preferences::GetFloat("volume") == 0.5f &&
           Preferences::GetString("name") == "Limo";
  };
  EXPECT_TRUE(isKept());

  // The save writes a file without the dropped lists, which is why the next reload has nothing to
  // report.
  Preferences::SetInt("CoinsAmount", 231);
  Preferences::Save();
  Files::Flush();
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("CoinsAmount"), 231);
  EXPECT_TRUE(isKept());
  EXPECT_THAT(log.errors, IsEmpty()) << "once saved, the file is the game's own";

  // However many there are, a few lines name them.
  std::string many = "{";
  // Twenty lists give nine errors: eight that name a key and one that counts the other 12. The
  // number at the end must still be read.
  for (int key = 0; key < 20; ++key) many += fmt::format(R"("k{}": [], )", key);
  Files::Write(path, many + R"("CoinsAmount": 5})");
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("CoinsAmount"), 5);
  EXPECT_EQ(log.errors.size(), 9u);
  EXPECT_TRUE(log.TakeError(path + ": 12 more values are lists or records"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheStoreWorksOn) {
  const std::string path = Folders::Data() + "/preferences.json";
  // An empty file, an object cut short, valid JSON that is not an object, and bytes that are not
  // UTF-8.
  for (const std::string damage : {"", "{\"coins\": 5", "[1]", "\xff\xfe"}) {
    LogCapture log;
    Files::Write(path, damage);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
    EXPECT_TRUE(log.TakeError(path));
    EXPECT_THAT(DamagedCopiesOf(path), testing::Contains(damage));

    Preferences::SetInt("coins", 3);
    // A lone 0xff byte is not valid UTF-8, which JSON text requires. It must neither make the save
    // fail nor leave a file that the reload finds damaged.
    Preferences::SetString("not text", "\xff");
    Preferences::Save();
    // No Flush comes first, so the reload has to see a save that may not have reached the disk.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
    EXPECT_THAT(log.errors, IsEmpty());
  }
}

TEST(Preferences, AnUnreadableFileIsReportedAsUnreadableAndLeftWhereItIs) {
  const std::string path = Folders::Data() + "/preferences.json";
  Files::Write(path, R"({"coins": 5})");
  chmod(path.c_str(), 0);
  LogCapture log;
  {
    const WithoutOverrides player;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
  }
  EXPECT_TRUE(log.TakeError(path + " cannot be read: Permission denied"));
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_FALSE(fs::exists(path + ".damaged"));

  // The run plays on with what it saves, and the file that may hold the player's progress outlives it.
  Preferences::SetInt("coins", 9);
  // The rights are back by now, so the file's mode alone need not stop this save. It is refused
  // because the file there could not be read earlier.
  Preferences::Save();
  Files::Flush();
  EXPECT_EQ(Preferences::GetInt("coins"), 9);
  EXPECT_TRUE(log.TakeError("Cannot save " + path));
  // Makes the file readable again for OnDisk, also when the tests run without root's rights.
  chmod(path.c_str(), 0600);
  EXPECT_EQ(OnDisk(path), R"({"coins": 5})");

  // Once it is deleted, as the data are cleared, there is nothing left to keep.
  Files::Remove(path);
  // The refusal lasts only while the unread file exists: after its removal saving works again,
  // without a reload.
  Preferences::SetInt("coins", 10);
  Preferences::Save();
  Files::Flush();
  EXPECT_THAT(OnDisk(path), testing::HasSubstr("10"));
  EXPECT_THAT(log.errors, IsEmpty());
}

/// What a damaged disk or a stranger may leave under the name of a stored file, none of which can ever be read as one.
const struct {
  const char* name;
  // Leaves something at the path that is not a regular file. Opening a pipe to read can block
  // until a writer comes, and a link to itself can never be resolved.
  void (*plant)(const std::string& path);
} kNoPlainFiles[] = {
    {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
    {"a folder", [](const std::string& path) { fs::create_directory(path); }},
    {"a socket",
     [](const std::string& path) {
       sockaddr_un address{.sun_family = AF_UNIX};
       // Copies at most one character less than the array holds, so the zeroed last one still ends
       // the path. A longer path would be cut, and the check that the plant exists would then
       // fail.
       path.copy(address.sun_path, sizeof address.sun_path - 1);
       const int socketNumber = socket(AF_UNIX, SOCK_STREAM, 0);
       bind(socketNumber, reinterpret_cast<const sockaddr*>(&address), sizeof address);
       // Closing the socket leaves the entry that bind made in the folder, and that entry is what
       // the test needs.
       close(socketNumber);
     }},
    {"a link to itself", [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); }},
};

TEST(Preferences, WhatCanNeverBeReadAsAFileIsSetAsideAndTheNextSaveReplacesIt) {
  const std::string path = Folders::Data() + "/preferences.json";
  fs::create_directories(Folders::Data());
  for (const auto& [name, plant] : kNoPlainFiles) {
    fs::remove_all(path);
    plant(path);
    // Looks at the entry itself, since following a link that leads to itself is an error.
    ASSERT_TRUE(fs::exists(fs::symlink_status(path))) << name;
    LogCapture log;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins", -1), -1) << name;
    EXPECT_TRUE(log.TakeError(path + " is no plain file")) << name;
    EXPECT_TRUE(log.TakeError(path + " is damaged and has been set aside as " + path)) << name;

    Preferences::SetInt("coins", 230);
    Preferences::Save();
    Files::Flush();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << name;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 230) << name;
    EXPECT_THAT(log.errors, IsEmpty()) << name;
    // Clears the copies, so that the next kind finds the folder as the first one did.
    for (const fs::directory_entry& aside : fs::directory_iterator(Folders::Data())) {
      if (aside.path().extension() == ".damaged") fs::remove_all(aside.path());
    }
  }
}

TEST(Preferences, WhatIsReadCanBeSavedAndWhatCannotBeReadIsNeverSaved) {
  const std::string path = Folders::Data() + "/preferences.json";
  const std::string kept = R"({"CoinsAmount":230,"UID":")";
  // The 2 leaves room for the closing quote and brace, which brings the text to exactly the limit.
  const std::string longUid = kept + std::string(Files::kStoredFileLimit - kept.size() - 2, 'u') + "\"}";
  std::string manyKeys = "{";
  // Compact entries such as "k0":1, take more room once saved with indents, spaces and line ends,
  // so a file within the limit could outgrow it when saved. The 64 spare bytes hold the last entry
  // and the closing one.
  for (int key = 0; manyKeys.size() < Files::kStoredFileLimit - 64; ++key) manyKeys += fmt::format(R"("k{}":1,)", key);
  manyKeys += R"("z":1})";
  for (const std::string& text : {longUid, manyKeys}) {
    ASSERT_LE(text.size(), Files::kStoredFileLimit);
    Files::Write(path, text);
    LogCapture log;
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(log.TakeError(path + " holds values of a size that the game never stores")) << text.substr(0, 30);
    Preferences::SetInt("coins", 1);
    Preferences::Save();
    Files::Flush();
    EXPECT_LE(fs::file_size(path), Files::kStoredFileLimit) << text.substr(0, 30);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("coins"), 1) << text.substr(0, 30);
    EXPECT_THAT(log.errors, IsEmpty()) << text.substr(0, 30);
  }
  EXPECT_EQ(Preferences::GetInt("CoinsAmount"), 0) << "kept from the long UID's file, which the other replaced";
  Files::Write(path, longUid);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("CoinsAmount"), 230);
  // The oversized value is dropped alone, and the coins beside it survive.
  EXPECT_EQ(Preferences::GetString("UID"), "");

  // The largest file that the game saves is read back whole, and what it would make larger is not saved.
  LogCapture log;
  Preferences::DeleteAll();
  const std::string text(4000, 't');
  // An entry takes 2 for the indent, 7 for the quoted key, 2 for the colon and space, 4002 for the
  // quoted text and 2 for the comma and line end: 4015 bytes. The fill therefore stops with less
  // than one entry's room left, which the size check confirms with a small margin.
  int count = 0;
  // Each entry saves as `  "k0000": "ttt...",` with a line's end.
  for (; 3 + (count + 1) * (2 + 7 + 2 + 4002 + 2) <= static_cast<int>(Files::kStoredFileLimit); ++count) {
    Preferences::SetString(fmt::format("k{:04}", count), text);
  }
  Preferences::Save();
  Files::Flush();
  EXPECT_GT(fs::file_size(path), Files::kStoredFileLimit - 4020);
  // This overflows the file only if the fill left less room than it needs. That remainder depends
  // on kStoredFileLimit, so another limit may call for another length here.
  Preferences::SetString("z", std::string(3000, 'z'));
  for (const int attempt : {1, 2}) {
    Preferences::SetInt("coins", attempt);
    Preferences::Save();
  }
  Files::Flush();
  EXPECT_TRUE(log.TakeError("Cannot save " + path + ": "));
  EXPECT_THAT(log.errors, IsEmpty()) << "once for as long as it is too large";
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString(fmt::format("k{:04}", count - 1)), text);
  // The refused save changed nothing on the disk, so the reload returns to the last file that
  // fitted.
  EXPECT_FALSE(Preferences::HasKey("z"));
  EXPECT_THAT(log.errors, IsEmpty()) << "the game's own file is read whole";
}

TEST(Preferences, AHugeFileIsRefusedByNameAndSetAsideAndTheStoreWorksOn) {
  const std::string path = Folders::Data() + "/preferences.json";
  constexpr std::uintmax_t kSparseSize = 64ull << 30;
  Files::Write(path, R"({"coins": 5})");
  // Grows the file to 64 GiB; where the file system supports holes, this takes up almost no space.
  // The store has to refuse it by its size, as reading it into memory first could exhaust the
  // machine.
  fs::resize_file(path, kSparseSize);
  LogCapture log;
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
  EXPECT_TRUE(log.TakeError(path + " is larger than"));
  EXPECT_TRUE(log.TakeError(path + " is damaged and has been set aside"));
  // With nothing in the way the copy gets the plain suffix, and it keeps its full size.
  EXPECT_EQ(fs::file_size(path + ".damaged"), kSparseSize);

  Preferences::SetInt("coins", 3);
  Preferences::Save();
  Files::Flush();
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("coins"), 3);
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace Platform
