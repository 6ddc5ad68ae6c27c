#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

class RectTransform;

namespace Lumo {

enum class LumoDebug {
  Game = 0,
  ADS = 1,
  Audio = 2,
  Analytics = 3,
  AssetBundles = 4,
  SceneLoader = 6,
  Localization = 7
};

/// The tagged log. Plain lines are written only while their category is on; the other kinds always.
namespace LumoDebugExtensions {

bool IsEnabled(LumoDebug category);
/// Overrides the category's default rule.
void SetEnabled(LumoDebug category, bool on);

std::string GetTag(LumoDebug category);
std::string GetColoredTag(std::string_view tag, std::string_view color);

void Log(LumoDebug category, std::string_view message);
/// The short name of `target` comes directly before the message.
void Log(LumoDebug category, const std::type_info& target, std::string_view message);
void Warning(LumoDebug category, std::string_view message);
void Error(LumoDebug category, std::string_view message);
void Exception(LumoDebug category, std::string_view message, const std::exception& e);

/// Runs `function`. When it throws, logs that under `message` and answers false.
template <class Function>
bool Try(LumoDebug category, std::string_view message, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& e) {
    Exception(category, message, e);
    return false;
  }
}

/// The "Debug Lumo" toggle: on forces every category on, off gives each its default rule back.
void AddDebugToggleToHiddenMenu(RectTransform& parent);

}  // namespace LumoDebugExtensions
}  // namespace Lumo
