#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The application's log. Lines go to standard error until a sink is set. Safe on any thread.
namespace Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level level, std::string_view line)>;

/// Sends every later line to `sink`; an empty sink means standard error again.
void SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
