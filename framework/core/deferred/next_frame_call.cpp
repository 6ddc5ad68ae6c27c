#include "framework/core/deferred/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "framework/core/diagnostics/catched_exception.h"
#include "platform/preferences.h"

namespace Lumo {
namespace {

constexpr std::string_view kLogPrefix = "NextFrameCall";

const std::thread::id mainThread = std::this_thread::get_id();

std::recursive_mutex queueLock;
std::vector<Action<>> queue;
/// Spares the lock in the frames in which nothing is queued.
std::atomic<bool> pending = false;
/// What is being run. Main thread only.
std::vector<Action<>> buffer;

}  // namespace

void NextFrameCall::Add(Action<> action) {
  if (ValidateCall(action)) return;
  {
    const std::lock_guard lock(queueLock);
    queue.push_back(std::move(action));
    pending = true;
  }
  // Scene objects belong to the main thread. Other threads rely on the service that start-up has made.
  if (std::this_thread::get_id() == mainThread) Utils::Try(kLogPrefix, [] { CheckAgent(); });
}

void NextFrameCall::AddOneTimeCall(Action<> action) {
  const std::lock_guard lock(queueLock);
  if (!Contains(action)) Add(std::move(action));
}

bool NextFrameCall::Contains(const Action<>& action) {
  const std::lock_guard lock(queueLock);
  return std::ranges::find(queue, action) != queue.end();
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(&Platform::Preferences::Save); }

bool NextFrameCall::ValidateCall(const Action<>& action) {
  if (!action) Log::Error("NextFrameCall Please remove call to empty Action");
  return !action;
}

void NextFrameCall::Update() {
  if (!pending) return;
  {
    const std::lock_guard lock(queueLock);
    buffer.swap(queue);
    pending = false;
  }
  for (const Action<>& action : buffer) Utils::Try(kLogPrefix, action);
  buffer.clear();
}

}  // namespace Lumo
