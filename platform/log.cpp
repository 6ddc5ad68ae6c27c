/*
 * Log lines go to one shared sink or to standard error, and errors are also copied to each
 * registered `ErrorWatch`, all under a single mutex.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/error_watch.h"

namespace Log {
namespace {

struct Output {
  // Recursive because the sink runs with the lock held and may itself log on the same thread.
  std::recursive_mutex mutex;
  Sink sink;
  std::vector<std::vector<std::string>*> watchedErrors;
};

// Never freed: destructors of other statics may still log.
Output& TheOutput() {
  static auto* output = new Output;
  return *output;
}

const char* Prefix(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    case Level::Info: break;
  }
  return "";
}

}  // namespace

void SetSink(Sink sink) {
  const std::lock_guard lock(TheOutput().mutex);
  TheOutput().sink = std::move(sink);
}

void Write(Level level, std::string_view line) {
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  if (level == Level::Error) {
    for (std::vector<std::string>* errors : output.watchedErrors) errors->emplace_back(line);
  }
  if (output.sink) {
    output.sink(level, line);
  } else {
    // A view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
}

ErrorWatch::ErrorWatch() {
  const std::lock_guard lock(TheOutput().mutex);
  // The list keeps a bare pointer to the member, which the destructor must remove before the
  // member is gone.
  TheOutput().watchedErrors.push_back(&_errors);
}

ErrorWatch::~ErrorWatch() {
  const std::lock_guard lock(TheOutput().mutex);
  std::erase(TheOutput().watchedErrors, &_errors);
}

std::vector<std::string> ErrorWatch::Take() {
  const std::lock_guard lock(TheOutput().mutex);
  return std::exchange(_errors, {});
}

}  // namespace Log
