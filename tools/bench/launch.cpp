#include "tools/bench/launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/digest.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// The line that the game writes once it has shown a picture.
constexpr std::string_view kShownPrefix = "The first frame was shown ";

/// The game beside this program.
fs::path GamePath() { return fs::read_symlink("/proc/self/exe").parent_path() / "drivo"; }

/// This program's environment, with every folder of the game's own in `home`, and with a display of some kind.
std::vector<std::string> EnvironmentFor(const fs::path& home) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
    variables.push_back(fmt::format("{}={}/{}", folder, home.string(), folder));
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) variables.emplace_back("SDL_VIDEODRIVER=offscreen");
  return variables;
}

/// Owns the write end of a pipe that the game's standard error goes into.
class Pipe {
 public:
  Pipe() {
    if (pipe(_ends) != 0) throw std::runtime_error("no pipe");
  }
  ~Pipe() {
    if (_reader) std::fclose(_reader);
    for (const int end : _ends) {
      if (end >= 0) close(end);
    }
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int WriteEnd() const { return _ends[1]; }
  /// Once the game has its copy of the write end.
  std::FILE* Reader() {
    close(std::exchange(_ends[1], -1));
    _reader = fdopen(std::exchange(_ends[0], -1), "r");
    return _reader;
  }

 private:
  int _ends[2] = {-1, -1};
  std::FILE* _reader = nullptr;
};

std::optional<double> LaunchOnce(const fs::path& game) {
  const fs::path home = fs::temp_directory_path() / ("drivo-launch-" + Platform::NewUuid());
  std::vector<std::string> environment = EnvironmentFor(home);
  std::vector<char*> environmentPointers;
  for (std::string& variable : environment) environmentPointers.push_back(variable.data());
  environmentPointers.push_back(nullptr);
  std::string program = game.string();
  char* arguments[] = {program.data(), nullptr};

  Pipe errors;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errors.WriteEnd(), STDERR_FILENO);
  pid_t process = 0;
  const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environmentPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw std::runtime_error(fmt::format("cannot start {}: {}", program, std::strerror(failure)));

  std::optional<double> seconds;
  char line[1024];
  std::FILE* reader = errors.Reader();
  while (std::fgets(line, sizeof line, reader)) {
    const std::string_view text = line;
    const std::size_t found = text.find(kShownPrefix);
    if (seconds || found == std::string_view::npos) continue;
    seconds = std::atof(line + found + kShownPrefix.size());
    // It quits as it would when the system shuts down; what it writes meanwhile is read, so that it never waits.
    kill(process, SIGTERM);
  }
  waitpid(process, nullptr, 0);
  fs::remove_all(home);
  return seconds;
}

}  // namespace

std::optional<double> MedianSecondsToFirstFrame(int launches) {
  const fs::path game = GamePath();
  std::vector<double> times;
  for (int launch = 0; launch < launches; ++launch) {
    const std::optional<double> seconds = LaunchOnce(game);
    if (!seconds) return std::nullopt;
    times.push_back(*seconds);
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}
