#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <span>

#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "game/shell/progress/constants.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "tools/bench/launch.h"
#include "tools/bench/parsing.h"
#include "tools/bench/place.h"
#include "tools/playtest/scenario.h"

namespace {

constexpr int kUsageStatus = 2;
/// With `--shots`, a picture of the place is kept this often while it is measured.
constexpr int kFramesPerShot = 180;

/// The figures go to the real standard output, and the game's log to standard error.
std::FILE* report = nullptr;

void Report(std::string_view name, double value) {
  fmt::print(report, "{} {:.6g}\n", name, std::round(value * 1e3) / 1e3);
}

struct Options {
  std::string place;
  /// None for the level that a first start picks on this machine.
  std::optional<int> quality;
  /// Where pictures of the measured frames go; empty for none.
  std::string shotsFolder;
};

std::optional<int> ParseQuality(std::string_view name) {
  for (int level = Quality::kLow; level < Quality::kLevelCount; ++level) {
    std::string lower(Quality::Name(level));
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (name == lower) return level;
  }
  return std::nullopt;
}

std::optional<Options> ParseOptions(std::span<char*> words) {
  if (words.empty()) return std::nullopt;
  Options options{.place = words[0]};
  for (words = words.subspan(1); words.size() >= 2; words = words.subspan(2)) {
    const std::string_view name = words[0];
    if (name == "--quality") {
      options.quality = ParseQuality(words[1]);
      if (!options.quality) return std::nullopt;
    } else if (name == "--shots") {
      options.shotsFolder = words[1];
    } else {
      return std::nullopt;
    }
  }
  if (!words.empty()) return std::nullopt;
  return options;
}

/// Stored as the player would have chosen it, or left for the menu to choose from what the machine has, as it does at
/// a first start.
void ChooseQuality(std::optional<int> level) {
  if (level) {
    Platform::Preferences::SetInt(Constants::GraphicsQuality, *level);
  } else {
    Platform::Device().memoryMegabytes = Platform::DeviceProfile::OfThisMachine().memoryMegabytes;
  }
}

/// Of all the process's threads, the graphics driver's among them.
double ProcessorMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

struct Frame {
  double milliseconds;
  /// Since measuring began, when this frame was finished.
  double processorMilliseconds;
  bool loadedScene;
  DrawStatistics drawn;
};

/// Every frame of `act`, each timed to when the graphics device has finished it. With a folder, every so many of
/// them are kept there as pictures, which costs the frames nothing.
std::vector<Frame> Measure(Player& child, const std::function<void(Player&)>& act, std::string_view shotsFolder = {}) {
  using Clock = std::chrono::steady_clock;
  const auto frames = std::make_shared<std::vector<Frame>>();
  child.EveryFrame([&child, weakFrames = std::weak_ptr(frames), last = Clock::now(), start = ProcessorMilliseconds(),
                    scene = Ref(SceneManager::Active()), shotsFolder = std::string(shotsFolder)]() mutable {
    const auto measured = weakFrames.lock();
    if (!measured) return false;
    Graphics* graphics = child.GetGraphics();
    if (graphics) graphics->Finish();
    const Clock::time_point now = Clock::now();
    const Ref<Scene> active = SceneManager::Active();
    measured->push_back({std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count(),
                         ProcessorMilliseconds() - start, std::exchange(scene, active) != active,
                         graphics ? graphics->Statistics() : DrawStatistics{}});
    if (graphics && !shotsFolder.empty() && measured->size() % kFramesPerShot == 0) {
      const double before = ProcessorMilliseconds();
      Platform::Files::Write(fmt::format("{}/{:02}.png", shotsFolder, measured->size() / kFramesPerShot),
                             graphics->ReadPixels().EncodePng());
      // A picture is not part of the frame: neither its time nor its processor time is counted.
      start += ProcessorMilliseconds() - before;
      last = Clock::now();
    }
    return true;
  });
  act(child);
  child.Expect(!frames->empty(), "there are frames to measure");
  return *frames;
}

std::vector<double> SortedTimes(const std::vector<Frame>& frames) {
  std::vector<double> times;
  std::ranges::transform(frames, std::back_inserter(times), &Frame::milliseconds);
  std::ranges::sort(times);
  return times;
}

void MeasureLogic(Player& child, const Place::Visit& visit) {
  double sceneLoad = 0.;
  for (const Frame& frame : Measure(child, visit.reach)) {
    if (frame.loadedScene) sceneLoad = frame.milliseconds;
  }
  const std::vector<double> times = SortedTimes(Measure(child, visit.play));
  Report("logic_ms", std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()));
  Report("scene_load_ms", sceneLoad);
}

/// Draw calls and triangles are those of the heaviest frame.
void MeasureDrawing(Player& child, const Place::Visit& visit, std::string_view shotsFolder) {
  visit.reach(child);
  const std::vector<Frame> frames = Measure(child, visit.play, shotsFolder);
  const std::vector<double> times = SortedTimes(frames);
  DrawStatistics most;
  for (const Frame& frame : frames) {
    most = {std::max(most.drawCalls, frame.drawn.drawCalls), std::max(most.triangles, frame.drawn.triangles)};
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  Report("frame_ms_p50", times[times.size() / 2]);
  Report("frame_ms_p99", times[times.size() * 99 / 100]);
  Report("cpu_ms_per_frame", frames.back().processorMilliseconds / static_cast<double>(frames.size()));
  Report("draw_calls", most.drawCalls);
  Report("triangles", most.triangles);
  Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss / 1024));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view launch = "launch";
  const std::string_view parsing = "parsing";
  const std::optional<Options> options = ParseOptions(std::span(argv + 1, argv + argc));
  const bool launches = argc == 2 && argv[1] == launch;
  const bool parses = argc == 2 && argv[1] == parsing;
  if (!launches && !parses && (!options || !Place::All().contains(options->place))) {
    fmt::print(stderr, "usage: bench PLACE [--quality low|middle|high] [--shots DIR], where PLACE is one of:\n");
    for (const auto& [name, visit] : Place::All()) fmt::print(stderr, "  {}\n", name);
    fmt::print(stderr,
               "Without --quality it draws at the level that a first start picks on this machine.\n"
               "or: bench {}, for the time from starting the game to its first frame\n"
               "or: bench {}, for the time that long lists of records take to parse\n",
               launch, parsing);
    return kUsageStatus;
  }
  report = fdopen(dup(STDOUT_FILENO), "w");
  dup2(STDERR_FILENO, STDOUT_FILENO);

  if (parses) {
    MeasureParsing(Report);
    return EXIT_SUCCESS;
  }
  if (launches) {
    constexpr int kLaunches = 5;
    const std::optional<double> seconds = MedianSecondsToFirstFrame(kLaunches);
    if (seconds) Report("first_frame_ms", *seconds * 1e3);
    return seconds ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  const Place::Visit& visit = Place::All().at(options->place);
  const auto prepare = [&visit, quality = options->quality](Player::Setup& setup) {
    ChooseQuality(quality);
    if (visit.prepare) visit.prepare(setup);
  };
  const auto prepareToDraw = [&prepare](Player::Setup& setup) {
    setup.drawsEveryFrame = true;
    prepare(setup);
  };
  const auto draw = [&visit, shots = options->shotsFolder](Player& child) { MeasureDrawing(child, visit, shots); };
  // A scenario for each, so that both start from the same seed and an empty home.
  const Scenario logic("logic", {{prepare, [&visit](Player& child) { MeasureLogic(child, visit); }}});
  const Scenario drawing("drawing", {{prepareToDraw, draw}});
  return logic.Play({}) && drawing.Play({}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
