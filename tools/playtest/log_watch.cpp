/*
 * Every log line is printed and kept, and error lines also join a queue that UnexpectedError
 * empties and checks against the allowances. The sink may run on any thread, so the mutex guards
 * both lists of lines.
 */
#include "tools/playtest/log_watch.h"

#include <algorithm>
#include <cstdio>
#include <utility>

LogWatch::LogWatch() {
  Log::SetSink([this](Log::Level level, std::string_view line) { Take(level, line); });
}

LogWatch::~LogWatch() { Log::SetSink({}); }

void LogWatch::Allow(std::string text, Need need, std::function<bool()> isAllowedNow) {
  _allowances.push_back({std::move(text), need, std::move(isAllowedNow)});
}

std::optional<std::string> LogWatch::UnexpectedError() {
  const std::lock_guard lock(_mutex);
  // The queue is emptied first, so lines behind the one returned are not looked at again.
  // isAllowedNow runs under the non-recursive mutex and must not lead back here or into Take.
  for (const std::string& line : std::exchange(_newErrors, {})) {
    bool announced = false;
    for (Allowance& allowance : _allowances) {
      if (line.find(allowance.text) == line.npos || (allowance.isAllowedNow && !allowance.isAllowedNow())) continue;
      // Optional also marks a required text as seen, which MissingError relies on. Without a
      // break, one line can satisfy several allowances.
      allowance.need = Need::Optional;
      announced = true;
    }
    if (!announced) return line;
  }
  return std::nullopt;
}

std::optional<std::string> LogWatch::MissingError() const {
  const auto found = std::ranges::find(_allowances, Need::Required, &Allowance::need);
  if (found == _allowances.end()) return std::nullopt;
  return found->text;
}

int LogWatch::Count(std::string_view text) const {
  const std::lock_guard lock(_mutex);
  return static_cast<int>(
      std::ranges::count_if(_lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void LogWatch::Take(Log::Level level, std::string_view line) {
  constexpr const char* prefixes[] = {"", "warning: ", "error: "};
  fmt::print("{}{}\n", prefixes[static_cast<int>(level)], line);
  const std::lock_guard lock(_mutex);
  _lines.emplace_back(line);
  if (level == Log::Level::Error) _newErrors.emplace_back(line);
}
