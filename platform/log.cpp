#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace Log {
namespace {

struct Output {
  std::recursive_mutex mutex;
  Sink sink;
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
  if (output.sink) {
    output.sink(level, line);
  } else {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
}

}  // namespace Log
