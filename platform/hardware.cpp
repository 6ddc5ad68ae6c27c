#include "platform/hardware.h"

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace Platform {
namespace {

/// In clock ticks since the system started: the 22nd field of the process's status line, whose second, the command's
/// name in brackets, may itself hold spaces and brackets.
std::optional<long long> StartTicks() {
  std::ifstream file("/proc/self/stat");
  std::string line;
  std::getline(file, line);
  const std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(nameEnd + 1));
  constexpr int kFieldsFromStateToStart = 19;
  std::string skipped;
  for (int field = 0; field < kFieldsFromStateToStart; ++field) fields >> skipped;
  long long ticks = 0;
  if (!(fields >> ticks)) return std::nullopt;
  return ticks;
}

}  // namespace

int ProcessorMegahertzIn(std::istream& processors) {
  int megahertz = 0;
  for (std::string line; megahertz == 0 && std::getline(processors, line);) {
    int start = -1;
    std::sscanf(line.c_str(), "cpu MHz : %n", &start);
    // The whole megahertz before the fraction, bounded as they are read.
    if (start >= 0) std::from_chars(line.data() + start, line.data() + line.size(), megahertz);
  }
  return megahertz;
}

int MegabytesIn(std::istream& bytes) {
  std::int64_t count = 0;
  if (!(bytes >> count) || count < 0) return 0;
  const std::int64_t megabytes = count >> 20;
  return std::in_range<int>(megabytes) ? static_cast<int>(megabytes) : 0;
}

std::optional<double> SecondsSinceLaunch() {
  const std::optional<long long> start = StartTicks();
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (!start || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  return sinceBoot - static_cast<double>(*start) / static_cast<double>(ticksPerSecond);
}

Hardware Hardware::OfThisMachine() {
  std::ifstream processors("/proc/cpuinfo");
  // Only some drivers say.
  std::ifstream graphicsMemory("/sys/class/drm/card0/device/mem_info_vram_total");
  return {static_cast<int>(std::thread::hardware_concurrency()), ProcessorMegahertzIn(processors),
          MegabytesIn(graphicsMemory)};
}

}  // namespace Platform
