#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <numeric>

#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "tools/bench/launch.h"
#include "tools/bench/place.h"
#include "tools/playtest/scenario.h"

namespace {

constexpr int kUsageStatus = 2;

/// The figures go to the real standard output, and the game's log to standard error.
std::FILE* report = nullptr;

void Report(std::string_view name, double value) {
  fmt::print(report, "{} {:.6g}\n", name, std::round(value * 1e3) / 1e3);
}

struct Frame {
  double milliseconds;
  bool loadedScene;
  DrawStatistics drawn;
};

/// Every frame of `act`, each timed to when the graphics device has finished it.
std::vector<Frame> Measure(Player& child, const std::function<void(Player&)>& act) {
  using Clock = std::chrono::steady_clock;
  const auto frames = std::make_shared<std::vector<Frame>>();
  child.EveryFrame([&child, weakFrames = std::weak_ptr(frames), last = Clock::now(),
                    scene = Ref(SceneManager::Active())]() mutable {
    const auto measured = weakFrames.lock();
    if (!measured) return false;
    Graphics* graphics = child.GetGraphics();
    if (graphics) graphics->Finish();
    const Clock::time_point now = Clock::now();
    const Ref<Scene> active = SceneManager::Active();
    measured->push_back({std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count(),
                         std::exchange(scene, active) != active, graphics ? graphics->Statistics() : DrawStatistics{}});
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
void MeasureDrawing(Player& child, const Place::Visit& visit) {
  visit.reach(child);
  const std::vector<Frame> frames = Measure(child, visit.play);
  const std::vector<double> times = SortedTimes(frames);
  DrawStatistics most;
  for (const Frame& frame : frames) {
    most = {std::max(most.drawCalls, frame.drawn.drawCalls), std::max(most.triangles, frame.drawn.triangles)};
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  Report("frame_ms_p50", times[times.size() / 2]);
  Report("frame_ms_p99", times[times.size() * 99 / 100]);
  Report("draw_calls", most.drawCalls);
  Report("triangles", most.triangles);
  Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss / 1024));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view launch = "launch";
  const auto found = argc == 2 ? Place::All().find(argv[1]) : Place::All().end();
  if (found == Place::All().end() && !(argc == 2 && argv[1] == launch)) {
    fmt::print(stderr, "usage: bench PLACE, which is one of:\n");
    for (const auto& [name, visit] : Place::All()) fmt::print(stderr, "  {}\n", name);
    fmt::print(stderr, "or: bench {}, for the time from starting the game to its first frame\n", launch);
    return kUsageStatus;
  }
  report = fdopen(dup(STDOUT_FILENO), "w");
  dup2(STDERR_FILENO, STDOUT_FILENO);

  if (argv[1] == launch) {
    constexpr int kLaunches = 5;
    const std::optional<double> seconds = MedianSecondsToFirstFrame(kLaunches);
    if (seconds) Report("first_frame_ms", *seconds * 1e3);
    return seconds ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  const Place::Visit& visit = found->second;
  const auto prepareToDraw = [&visit](Player::Setup& setup) {
    setup.drawsEveryFrame = true;
    if (visit.prepare) visit.prepare(setup);
  };
  // A scenario for each, so that both start from the same seed and an empty home.
  const Scenario logic("logic", {{visit.prepare, [&visit](Player& child) { MeasureLogic(child, visit); }}});
  const Scenario drawing("drawing", {{prepareToDraw, [&visit](Player& child) { MeasureDrawing(child, visit); }}});
  return logic.Play({}) && drawing.Play({}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
