/*
 * Plays the runs of a scenario one after another, each in a forked child process, and stops at the
 * first failure. The child takes its home, clock and seed from the options and the index of the
 * run, then prepares, plays and finishes. The parent waits for it and judges by two lines of
 * shared memory and by how the process ended. Scenarios enter a registry when constructed and
 * leave it when destroyed.
 */
#include "tools/playtest/scenario.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "engine/application.h"
#include "engine/render/graphics.h"
#include "engine/time/time.h"
#include "platform/calendar.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "tests/support/internet.h"
#include "tools/playtest/voice_log.h"

namespace {

using namespace std::chrono;

/// In the machine's own seconds.
constexpr unsigned kStuckFrameSeconds = 120;
constexpr std::string_view kFinished = "finished";
/// The calendar is part of what makes a run repeatable. Each run starts an hour after the one before.
constexpr auto kFirstStart = sys_days(2025y / June / 2) + 10h;

// Built on first use, so scenarios at namespace scope can register in whatever order their files
// are initialised. It is also complete before the first scenario is, and hence outlives them all.
std::map<std::string, const Scenario*>& Registry() {
  static std::map<std::string, const Scenario*> scenarios;
  return scenarios;
}

/// One line that a child process leaves for its parent.
class SharedLine {
 public:
  // Has to be constructed before the fork, so that both processes see the same memory. Anonymous
  // memory starts zeroed, which makes an unset line read as empty.
  SharedLine()
      : _text(static_cast<char*>(mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
    if (_text == MAP_FAILED) throw std::bad_alloc();
  }
  ~SharedLine() { munmap(_text, kBytes); }
  SharedLine(const SharedLine&) = delete;
  SharedLine& operator=(const SharedLine&) = delete;

  // Cuts the text to 1023 bytes and writes no terminator, as the zeros of the mapping provide it.
  // Set a line once: a shorter second text would keep the tail of the first.
  void Set(std::string_view text) {
    std::replace_copy(text.begin(), text.begin() + std::min(text.size(), kBytes - 1), _text, '\n', ' ');
  }
  std::string Get() const { return _text; }

 private:
  static constexpr std::size_t kBytes = 1024;
  char* _text;
};

/// As "run-1-000042.png" for the 42nd frame of the first run, so that the folder lists them in their order.
void KeepFrames(Player& child, int index, const Scenario::Options& options) {
  Platform::Files::MakeFolder(options.framesFolder);
  child.EveryFrame([&child, index, &options] {
    const std::int64_t frame = Time::FrameCount();
    // The step counts from frame 0 and not from `firstFrame`: with 100 as the first and every 30th
    // kept, the first picture is of frame 120.
    if (frame >= options.firstFrame && frame % options.everyFrames == 0 && child.GetGraphics()) {
      Platform::Files::Write(fmt::format("{}/run-{}-{:06}.png", options.framesFolder, index + 1, frame),
                             child.GetGraphics()->ReadPixels().EncodePng());
    }
    return true;
  });
}

void PlayHere(const Run& run, int index, const Scenario::Options& options) {
  Platform::Folders::SetHome(options.home);
  // Before the preparation writes into the home, which another run may be playing on.
  Application::ClaimHome();
  Platform::Preferences::Reload();
  Platform::Calendar::SetClock(
      [index] { return kFirstStart + hours(index) + floor<milliseconds>(duration<double>(Time::PreciseRealNow())); });

  // Runs are 2^32 apart in their seeds, so with seed 1 they get 1, 4294967297 and so on, and no
  // run repeats that of another small seed.
  Player::Setup setup = {.seed = options.seed + (std::uint64_t{1} << 32) * index,
                         .shotsFolder = options.shotsFolder,
                         .drawsEveryFrame = options.drawsEveryFrame || !options.framesFolder.empty(),
                         .keepsFrames = !options.framesFolder.empty()};
  if (options.screen) setup.screen = *options.screen;
  if (!options.mixFolder.empty()) setup.mixFile = fmt::format("{}/run-{}.wav", options.mixFolder, index + 1);
  setup.heardGroup = options.heardGroup;
  // Set before the preparation, so that a hang there or during the start ends the process too.
  // Every frame then replaces the alarm with a new one.
  alarm(kStuckFrameSeconds);
  if (run.prepare) run.prepare(setup);
  Player child(setup);
  child.EveryFrame([] {
    alarm(kStuckFrameSeconds);
    return true;
  });
  if (!options.framesFolder.empty()) KeepFrames(child, index, options);
  LogVoiceClips(child);
  run.play(child);
  child.Finish();
}

/// Why the run failed; none when it passed.
std::optional<std::string> PlayInOwnProcess(const Run& run, int index, const Scenario::Options& options) {
  SharedLine failure;
  // A process that the game or a library ends early must not pass for one that played to the end.
  SharedLine ending;
  // Output still in the buffers would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t process = fork();
  if (process == 0) {
    // Ends the child with its parent, so that an interrupted test leaves no game running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!run.hasOwnServer && !ForbidInternet()) {
      failure.Set("the run cannot be kept off the internet");
      std::exit(EXIT_FAILURE);
    }
    try {
      PlayHere(run, index, options);
      ending.Set(kFinished);
    } catch (const std::exception& error) {
      failure.Set(error.what());
      std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
  }

  int status = 0;
  if (process < 0 || waitpid(process, &status, 0) != process)
    return fmt::format("no process: {}", std::strerror(errno));
  // The message comes first, since a child that left one also exits with a failing status, which
  // says less.
  if (!failure.Get().empty()) return failure.Get();
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "a frame never ended";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) return "opened an internet socket";
  if (WIFSIGNALED(status)) return fmt::format("crashed: {}", strsignal(WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0) return fmt::format("ended with status {}", WEXITSTATUS(status));
  // Reached with status 0 but without the mark, as when something calls exit(0) in the middle of
  // play.
  if (ending.Get() != kFinished) return "ended before the scenario finished";
  return std::nullopt;
}

}  // namespace

Scenario::Scenario(std::string name, std::vector<Run> runs) : _name(std::move(name)), _runs(std::move(runs)) {
  // When this throws, the destructor does not run, so the scenario that had the name first stays
  // registered.
  if (!Registry().emplace(_name, this).second) throw std::logic_error("Two scenarios are named " + _name);
}

Scenario::~Scenario() { Registry().erase(_name); }

const std::map<std::string, const Scenario*>& Scenario::All() { return Registry(); }

bool Scenario::Play(const Options& given) const {
  Options options = given;
  if (given.home.empty()) options.home = std::filesystem::temp_directory_path() / ("drivo-" + Platform::NewUuid());

  std::optional<std::string> failure;
  int played = 0;
  // The count goes up after a failure too, so it is the number of the failed run from one: if
  // index 1 fails, "run 2" is printed.
  for (; !failure && played < std::ssize(_runs); ++played) failure = PlayInOwnProcess(_runs[played], played, options);
  if (given.home.empty()) std::filesystem::remove_all(options.home);

  if (failure) {
    fmt::print("FAILED {} (seed {}, run {} of {}): {}\n", _name, options.seed, played, _runs.size(), *failure);
  } else {
    fmt::print("PASSED {} (seed {})\n", _name, options.seed);
  }
  return !failure;
}
