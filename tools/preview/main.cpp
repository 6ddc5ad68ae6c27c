// Draws one subject through the real renderer, without a display, for whoever is modelling it.

#include <fmt/core.h>

#include <chrono>

#include "engine/frame.h"
#include "engine/math/scalar.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "platform/files.h"
#include "platform/window.h"
#include "tools/preview/options.h"
#include "tools/preview/stage.h"
#include "tools/preview/subject.h"

namespace {

// Finish is inside the measured span, so the time covers the completed drawing and not just the
// handing over of commands. With 101 samples the median is times[50], with 50 on either side, and
// a few slow frames hardly move it.
double MedianDrawMilliseconds(Graphics& graphics) {
  using Clock = std::chrono::steady_clock;
  std::array<double, 101> times;
  for (double& time : times) {
    const Clock::time_point start = Clock::now();
    graphics.Draw();
    graphics.Finish();
    time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

void Preview(const Options& options) {
  const auto subject = Subject::All().find(options.subject);
  // An unknown subject is refused before a window is opened. The exception's type makes main print
  // the usage and the list of subjects.
  if (subject == Subject::All().end()) throw std::invalid_argument("there is no subject " + options.subject);

  // The window is declared before the graphics, so it is also destroyed after them.
  const Platform::Window window({.title = "Preview", .size = {options.width, options.height}, .offscreen = true});
  Graphics graphics;
  Screen::SetSize(options.width, options.height);
  Quality::SetLevel(options.quality);

  Instantiate({subject->first, subject->second});
  // One frame runs before SetStage, which reads the bounds, camera and sun that the subject has by
  // then.
  RunFrame();
  SetStage(options);
  // With 0 seconds the loop does nothing, and the subject is drawn after the two single frames.
  for (int left = RoundToInt(options.seconds / Time::kFrameSeconds); left > 0; --left) RunFrame();
  RunFrame([&graphics] { graphics.Draw(); });

  Platform::Files::Write(options.output, graphics.ReadPixels().EncodePng());
  // The statistics are printed before the timing, which draws again.
  fmt::print("draw_calls {}\ntriangles {}\n", graphics.Statistics().drawCalls, graphics.Statistics().triangles);
  if (options.time) fmt::print("frame_ms_p50 {:.2f}\n", MedianDrawMilliseconds(graphics));
  DestroyAllObjects();
}

}  // namespace

int main(int count, char** arguments) {
  try {
    Preview(Options::Parse({arguments + 1, arguments + count}));
    return 0;
  } catch (const std::invalid_argument& error) {
    // This handler must stand before the one for std::exception, the base class, which would
    // otherwise catch these errors too and print no usage.
    fmt::print(stderr, "{}\n{}\nsubjects:", error.what(), kUsage);
    for (const auto& [name, build] : Subject::All()) fmt::print(stderr, " {}", name);
    fmt::print(stderr, "\n");
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return 1;
}
