/*
 * Passes formatted messages, exceptions and guarded calls to LumoDebugExtensions under one fixed
 * category, so that callers needn't name it.
 */
#pragma once

#include <fmt/core.h>

#include "framework/core/diagnostics/lumo_debug.h"

/// The log of the category `SceneLoader`.
namespace Lumo::LoaderLog {

// The format is checked at compile time, so text known only at run time has to be passed as an
// argument.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  LumoDebugExtensions::Log(LumoDebug::SceneLoader, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  LumoDebugExtensions::Error(LumoDebug::SceneLoader, fmt::format(format, std::forward<Args>(args)...));
}

inline void Exception(std::string_view prefix, const std::exception& e) {
  LumoDebugExtensions::Exception(LumoDebug::SceneLoader, prefix, e);
}

template <class Function>
bool Try(std::string_view prefix, Function&& function) {
  return LumoDebugExtensions::Try(LumoDebug::SceneLoader, prefix, function);
}

}  // namespace Lumo::LoaderLog
