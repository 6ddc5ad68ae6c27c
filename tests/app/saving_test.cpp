#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <thread>

#include "platform/folders.h"
#include "tests/app/desktop.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;
/// Homes played at once, each by a game that is killed and started again.
constexpr int kHomes = 8;
/// From its start, a run enters the city, chooses a taxi in the garage, gives a ride, collects the fare and enters the
/// garage again in a little more than this.
constexpr Clock::duration kLongestPlay = 1600ms;
/// Longer than a save of the progress takes to reach the disk, most of the time.
constexpr Clock::duration kLongestSave = 3ms;
/// How far behind what the game had reached a save may be.
constexpr Clock::duration kMostAge = 1s;
constexpr char kReport[] = "progress: ";

/// A value that a part of the progress had from a moment on, as the game told it.
struct Sighting {
  Clock::time_point at;
  std::string value;
};

/// A started game's output, read as it comes so that the game never waits to write, and the runs that it announces.
class Transcript {
 public:
  explicit Transcript(Program& game) : _reader([this, &game] { Read(game); }) {}
  ~Transcript() {
    _reader.join();
    for (const int run : _runs) close(run);
  }
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  /// False when the game ended before it started to play.
  bool WaitForPlay() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_runs.empty() || _isAtEnd; });
    return !_runs.empty();
  }

  /// Until the game tells of a change after this call, which it has just handed to the saving.
  void WaitForChange() {
    std::unique_lock lock(_mutex);
    const int told = _changes;
    _changed.wait(lock, [this, told] { return _changes > told || _isAtEnd; });
  }

  /// Kills the run that is playing, and answers when that was; none when it had ended.
  std::optional<Clock::time_point> Kill() {
    const std::lock_guard lock(_mutex);
    const Clock::time_point now = Clock::now();
    if (syscall(SYS_pidfd_send_signal, _runs.back(), SIGKILL, nullptr, 0) != 0) return std::nullopt;
    return now;
  }

  /// Waits until the game has ended.
  const std::vector<std::string>& Lines() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _isAtEnd; });
    return _lines;
  }

 private:
  void Read(Program& game) {
    for (std::string line; !(line = game.ReadLine()).empty() || !game.IsAtEnd();) {
      const std::lock_guard lock(_mutex);
      if (line.starts_with(std::string(kReport) + "pid ")) {
        // A descriptor of the process itself, so that a kill can never reach another that has taken its number.
        _runs.push_back(static_cast<int>(syscall(SYS_pidfd_open, std::stoi(line.substr(line.rfind(' '))), 0)));
      }
      if (line.starts_with(std::string(kReport) + "reached ")) ++_changes;
      _changed.notify_all();
      _lines.push_back(std::move(line));
    }
    const std::lock_guard lock(_mutex);
    _isAtEnd = true;
    _changed.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<std::string> _lines;
  std::vector<int> _runs;
  int _changes = 0;
  bool _isAtEnd = false;
  std::thread _reader;
};

/// A fresh home, in which a game is started, killed at a random moment of its play, and started again, and what each
/// run finds is held against what the runs before it had reached.
class Home {
 public:
  Home(int number, int kills)
      : _folder(Platform::Folders::Cache() + "/home-" + std::to_string(number)),
        _number(number),
        _killsLeft(kills),
        _chance(number) {}

  void Play() {
    for (int start = 0; _killsLeft > 0 && faults.empty(); ++start) {
      _game = {.seed = _number * 1000 + start};
      Program game({std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest"), "saving", "--home",
                    _folder, "--seed", std::to_string(_game.seed)});
      Transcript transcript(game);
      if (transcript.WaitForPlay()) {
        std::this_thread::sleep_for(Random(kLongestPlay));
        // Every other kill comes while a change is on its way to the disk.
        _game.isAfterAChange = _chance() % 2 == 0;
        if (_game.isAfterAChange) {
          transcript.WaitForChange();
          std::this_thread::sleep_for(Random(kLongestSave));
        }
        _game.killedAt = transcript.Kill();
      }
      game.Wait();
      for (const std::string& line : transcript.Lines()) Take(line);
    }
  }

  /// Files that the game began to save and never finished.
  int HalfWrittenFiles() const {
    return static_cast<int>(
        std::ranges::count_if(std::filesystem::directory_iterator(_folder + "/data"),
                              [](const auto& entry) { return entry.path().extension() == ".partial"; }));
  }

  std::vector<std::string> faults;
  int kills = 0;
  int killsAfterAChange = 0;
  /// Parts that a restart found older than the newest that the killed run had told, which was not on the disk yet.
  int savesCutShort = 0;
  /// Counts that a restart found between two that the killed run had told.
  int valuesBetweenLooks = 0;
  Clock::duration worstAge{};

 private:
  /// What is known of the game that was started last.
  struct Game {
    int seed = 0;
    bool hasRun = false;
    bool isAfterAChange = false;
    std::optional<Clock::time_point> killedAt;
  };
  /// How the first run to end after a part was last told ended. A run that ends before it tells of a part cannot have
  /// changed it.
  struct End {
    bool isKill = false;
    Clock::time_point at;
  };
  struct Part {
    std::vector<Sighting> seen;
    /// None while the run that told it last goes on.
    std::optional<End> end;
  };

  Clock::duration Random(Clock::duration longest) {
    return Clock::duration(std::uniform_int_distribution<Clock::rep>(0, longest.count())(_chance));
  }

  void Take(const std::string& line) {
    const std::string where = fmt::format("home {}, seed {}", _number, _game.seed);
    if (line.starts_with("error: ")) faults.push_back(fmt::format("{}: {}", where, line));
    if (line.starts_with("FAILED")) {
      if (_game.killedAt && line.ends_with("crashed: Killed")) {
        RunEnded(_game.killedAt);
        ++kills;
        killsAfterAChange += _game.isAfterAChange;
        --_killsLeft;
      } else {
        faults.push_back(line);
      }
    }
    if (line.starts_with("PASSED")) RunEnded(std::nullopt);
    if (!line.starts_with(kReport)) return;

    std::istringstream words(line.substr(std::size(kReport) - 1));
    std::string kind, name, value;
    Clock::rep micros = 0;
    words >> kind >> name >> value >> micros;
    // Another run of the same game follows one that ended well.
    if (kind == "pid" && std::exchange(_game.hasRun, true)) RunEnded(std::nullopt);
    if (kind == "pid") return;
    Part& part = _parts[name];
    if (kind == "found") Judge(name, part, value, where);
    part.seen.push_back({Clock::time_point(std::chrono::microseconds(micros)), value});
    part.end.reset();
  }

  void RunEnded(std::optional<Clock::time_point> killedAt) {
    for (auto& [name, part] : _parts) {
      if (!part.end) part.end = killedAt ? End{.isKill = true, .at = *killedAt} : End{};
    }
  }

  /// Whether a run may find `value` after the part was last told.
  void Judge(const std::string& name, const Part& part, const std::string& value, const std::string& where) {
    const std::vector<Sighting>& seen = part.seen;
    if (seen.empty()) return;
    if (!part.end.value().isKill) {
      if (value != seen.back().value)
        faults.push_back(fmt::format("{}: {} was {} at a quit, and then {}", where, name, seen.back().value, value));
      return;
    }
    const Clock::time_point killedAt = part.end->at;
    // What the part had a second before the kill, or anything it had since.
    const auto oldest = std::ranges::upper_bound(seen, killedAt - kMostAge, {}, &Sighting::at);
    const auto from = std::reverse_iterator(oldest == seen.begin() ? oldest : std::prev(oldest));
    const auto found = std::find_if(seen.rbegin(), from, [&value](const Sighting& had) { return had.value == value; });
    if (found == from && IsBetweenLooks(std::span(from.base(), seen.end()), value)) {
      ++valuesBetweenLooks;
    } else if (found == from) {
      faults.push_back(fmt::format("{}: {} was {} a second before the kill and {} at it, but the next run found {}",
                                   where, name, std::prev(from)->value, seen.back().value, value));
    } else if (found != seen.rbegin()) {
      ++savesCutShort;
      worstAge = std::max(worstAge, killedAt - std::prev(found)->at);
    }
  }

  /// Whether `value` is a count that lies between two neighbouring looks, which come once a frame: coins picked up in
  /// two physics steps of one frame are saved twice and told once, at the frame's end.
  static bool IsBetweenLooks(std::span<const Sighting> looks, const std::string& value) {
    const auto count = [](const std::string& text) {
      int number = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
    };
    const std::optional<int> found = count(value);
    for (std::size_t i = 1; found && i < looks.size(); ++i) {
      const std::optional<int> before = count(looks[i - 1].value);
      const std::optional<int> after = count(looks[i].value);
      if (before && after && std::min(*before, *after) < *found && *found < std::max(*before, *after)) return true;
    }
    return false;
  }

  std::string _folder;
  int _number;
  int _killsLeft;
  std::mt19937_64 _chance;
  Game _game;
  std::map<std::string, Part> _parts;
};

TEST(Saving, AGameKilledAtRandomMomentsStartsAgainWithAllButTheLastSecond) {
  std::vector<Home> homes;
  for (int home = 0; home < kHomes; ++home) homes.emplace_back(home, (kKills + home) / kHomes);
  {
    std::vector<std::jthread> players;
    for (Home& home : homes) players.emplace_back([&home] { home.Play(); });
  }

  int kills = 0;
  int killsAfterAChange = 0;
  int savesCutShort = 0;
  int valuesBetweenLooks = 0;
  Clock::duration worstAge{};
  for (const Home& home : homes) {
    for (const std::string& fault : home.faults) ADD_FAILURE() << fault;
    // The last kill may have caught a save, and a game saves one file at a time.
    EXPECT_LE(home.HalfWrittenFiles(), 1);
    kills += home.kills;
    killsAfterAChange += home.killsAfterAChange;
    savesCutShort += home.savesCutShort;
    valuesBetweenLooks += home.valuesBetweenLooks;
    worstAge = std::max(worstAge, home.worstAge);
  }
  EXPECT_EQ(kills, kKills);
  RecordProperty("kills", kills);
  RecordProperty("kills_after_a_change", killsAfterAChange);
  RecordProperty("saves_cut_short", savesCutShort);
  RecordProperty("values_between_looks", valuesBetweenLooks);
  RecordProperty("worst_age_ms",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(worstAge).count()));
}

}  // namespace
