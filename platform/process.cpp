#include "platform/process.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <mutex>

namespace Platform::Process {
namespace {

constexpr int kShowSignal = SIGUSR1;
/// From the first request to end: enough to save and close, however slowly, and short of what the system or a person
/// waits before killing the process.
constexpr std::time_t kSecondsToEnd = 4;

// Written by the handlers, which may touch nothing else.
std::atomic<bool> endRequested = false;
std::atomic<bool> showRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

/// Sends SIGTERM once it runs out.
timer_t endDeadline;

void NoteEnd(int) {
  const int savedError = errno;
  // The next one, the deadline's among them, ends the process.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  endRequested = true;
  const itimerspec deadline = {.it_value = {.tv_sec = kSecondsToEnd}};
  timer_settime(endDeadline, 0, &deadline, nullptr);
  errno = savedError;
}

void NoteShow(int) { showRequested = true; }

void Catch(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void OpenClosedStandardStreams() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // It takes the lowest free number, which is this one.
    if (open("/dev/null", O_RDWR) < 0) return;
  }
}

void NoteEndRequests() {
  static std::once_flag made;
  std::call_once(made, [] {
    sigevent deadline = {};
    deadline.sigev_notify = SIGEV_SIGNAL;
    deadline.sigev_signo = SIGTERM;
    timer_create(CLOCK_MONOTONIC, &deadline, &endDeadline);
  });
  Catch(SIGTERM, NoteEnd);
  Catch(SIGINT, NoteEnd);
}

bool TakeEndRequest() { return endRequested.exchange(false); }

void NoteShowRequests() { Catch(kShowSignal, NoteShow); }

bool TakeShowRequest() { return showRequested.exchange(false); }

void AskToShow(pid_t process) {
  if (process > 0) kill(process, kShowSignal);
}

}  // namespace Platform::Process
