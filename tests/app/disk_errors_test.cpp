/*
 * Starts the playtest program with a preloaded library that makes reads of its preferences file
 * fail, once or for good, then holds its output and the file it leaves against what each case
 * expects. The helpers only build the command line, and the sanitizer's path comes from this
 * process's own memory map. Both cases use the same home, so it is wiped and planted anew before
 * each.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "tests/app/desktop.h"

namespace {

/// Where this process has the library whose file name starts with `name`; empty when it has none.
std::string LoadedLibrary(std::string_view name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    // The path comes last in a line of the map, so it starts at the first slash; anonymous
    // mappings have none and are skipped.
    const std::size_t path = line.find('/');
    if (path != line.npos && std::filesystem::path(line.substr(path)).filename().native().starts_with(name))
      return line.substr(path);
  }
  return {};
}

/// `command`, with the reads of the file at `path` failing as on a bad spot of the disk, always or `times` times.
std::vector<std::string> WithFailingReads(const std::string& path, std::optional<int> times,
                                          const std::vector<std::string>& command) {
  std::string preloaded = FAILING_READS_LIBRARY;
  // The address sanitizer of a development build must come first.
  if (const std::string sanitizer = LoadedLibrary("libasan.so"); !sanitizer.empty())
    preloaded = sanitizer + ":" + preloaded;
  // `env` sets these for the started program alone and then becomes it, so this process stays
  // unaffected and `Wait` still gives the game's own status.
  std::vector<std::string> line = {"env", "LD_PRELOAD=" + preloaded, "FAILING_READS_OF=" + path};
  if (times) line.push_back(fmt::format("FAILING_READS_TIMES={}", *times));
  line.insert(line.end(), command.begin(), command.end());
  return line;
}

TEST(DiskErrors, PreferencesThatKeepFailingToBeReadAreSetAsideAndWhatIsEarnedAfterIsKept) {
  const std::string home = Platform::Folders::Cache() + "/bad-spot";
  const std::string path = home + "/data/preferences.json";
  const std::string planted = R"({"CoinsAmount": 230, "TutorialMissionIsCompleted": 1})";
  const struct {
    std::optional<int> failures;
    bool isSetAside;
  } kCases[] = {{1, false}, {std::nullopt, true}};
  for (const auto& [failures, isSetAside] : kCases) {
    const std::string which = failures ? "failing once" : "failing for good";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home + "/data");
    std::ofstream(path) << planted;
    // Two runs: the second finds all that the first reached, or the scenario fails.
    Program game(WithFailingReads(
        path, failures,
        {std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest"), "saving", "--home", home}));
    std::vector<std::string> lines;
    // A blank line in the middle of the output does not end the loop; only an empty line at the
    // end of the output does.
    for (std::string line; !(line = game.ReadLine()).empty() || !game.IsAtEnd();) lines.push_back(line);
    EXPECT_EQ(game.Wait(), 0) << which << ": " << (lines.empty() ? "" : lines.back());
    const auto told = [&lines](const std::string& text) {
      return std::ranges::any_of(lines, [&text](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_EQ(told(path + " cannot be read: Input/output error"), isSetAside) << which;
    EXPECT_EQ(told(path + " is damaged and has been set aside as " + path + ".damaged"), isSetAside) << which;
    EXPECT_FALSE(told("Cannot save")) << which;
    EXPECT_TRUE(told(isSetAside ? "progress: found coins 0 " : "progress: found coins 230 ")) << which;
    if (isSetAside) {
      std::ifstream aside(path + ".damaged");
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), planted);
    }
    std::ifstream saved(path);
    // With exceptions off, a missing or broken file gives a discarded value, which the assertion
    // below reports.
    const nlohmann::json progress = nlohmann::json::parse(saved, nullptr, false);
    ASSERT_TRUE(progress.is_object()) << which;
    // A missing key counts as 0, which fails both strict bounds.
    EXPECT_GT(progress.value("CoinsAmount", 0), isSetAside ? 0 : 230) << which << ": what the runs earned is saved";
  }
}

}  // namespace
