#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Whether an error line contains `text`. Such lines are removed, so that those left are the unexpected ones.
  bool TakeError(std::string_view text);

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};
