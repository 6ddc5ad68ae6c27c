#pragma once

#include <string>
#include <vector>

namespace Log {

/// Keeps a copy of each error that any thread logs while it lives.
class ErrorWatch {
 public:
  ErrorWatch();
  ~ErrorWatch();
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;

  /// Those since the last call.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> _errors;
};

}  // namespace Log
