#include "platform/hardware.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace Platform {
namespace {

int ProcessorMegahertz() {
  std::ifstream facts("/proc/cpuinfo");
  int megahertz = 0;
  for (std::string line; megahertz == 0 && std::getline(facts, line);)
    std::sscanf(line.c_str(), "cpu MHz : %d", &megahertz);
  return megahertz;
}

/// Only some drivers say.
int GraphicsMemoryMegabytes() {
  std::int64_t bytes = 0;
  std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
  return static_cast<int>(bytes >> 20);
}

}  // namespace

Hardware Hardware::OfThisMachine() {
  return {static_cast<int>(std::thread::hardware_concurrency()), ProcessorMegahertz(), GraphicsMemoryMegabytes()};
}

}  // namespace Platform
