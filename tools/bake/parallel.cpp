/*
 * Worker threads draw indices from one shared atomic counter until it reaches the count, so a slow
 * job holds up only its own thread.
 */
#include "tools/bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Bake {

void ForEachInParallel(size_t count, const std::function<void(size_t index)>& job) {
  // One slot for each index, so workers write without a lock; the slots are read after the joins.
  std::vector<std::string> failures(count);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        failures[index] = error.what();
      }
    }
  };
  // The standard lets hardware_concurrency return 0 when it cannot tell.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  while (workers.size() < std::min(count, cores)) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();

  std::string report;
  for (const std::string& failure : failures) {
    if (!failure.empty()) report += (report.empty() ? "" : "\n") + failure;
  }
  if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace Bake
