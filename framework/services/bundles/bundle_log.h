/*
 * Formats a message and hands it to the project's log under one category, with the format string
 * checked against its arguments during compilation.
 */
#pragma once

#include <fmt/core.h>

#include "framework/core/diagnostics/lumo_debug.h"

/// Lines of the category `AssetBundles`.
namespace Lumo::AssetBundles::BundleLog {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  LumoDebugExtensions::Log(LumoDebug::AssetBundles, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  LumoDebugExtensions::Error(LumoDebug::AssetBundles, fmt::format(format, std::forward<Args>(args)...));
}

// Capitalized, whereas fmt itself would write a bool as true or false.
constexpr std::string_view Flag(bool value) { return value ? "True" : "False"; }

}  // namespace Lumo::AssetBundles::BundleLog
