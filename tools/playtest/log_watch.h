#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

/// Prints and keeps the log for as long as it lives, and tells announced errors from the others.
class LogWatch {
 public:
  enum class Need { Optional, Required };

  LogWatch();
  ~LogWatch();

  /// Error lines that contain `text` are announced from now on, and so are those that have not been looked at yet.
  /// With `isAllowedNow`, only those that are looked at while it answers true.
  void Allow(std::string text, Need need, std::function<bool()> isAllowedNow = {});
  /// Looks at the error lines since the last call, and gives the first that was not announced.
  std::optional<std::string> UnexpectedError();
  /// A required text that no error line has contained.
  std::optional<std::string> MissingError() const;
  int Count(std::string_view text) const;

 private:
  struct Allowance {
    std::string text;
    Need need;
    std::function<bool()> isAllowedNow;
  };

  void Take(Log::Level level, std::string_view line);

  std::vector<Allowance> _allowances;
  /// Any thread may log.
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  std::vector<std::string> _newErrors;
};
