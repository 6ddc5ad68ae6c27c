#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Lumo {

/// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// A caught exception, with the place that caught it in front: "<prefix> <type> - <message>".
class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);

  /// Writes the error line. It ends with a line of carets, which sets one failure off from the next.
  static void Log(std::string_view prefix, const std::exception& e);
};

namespace Utils {

inline void LogException(const std::exception& e, std::string_view prefix) { CatchedException::Log(prefix, e); }

/// Runs `function`. When it throws, logs that under `prefix` and answers false.
template <class Function>
bool Try(std::string_view prefix, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& e) {
    LogException(e, prefix);
    return false;
  }
}

}  // namespace Utils
}  // namespace Lumo
