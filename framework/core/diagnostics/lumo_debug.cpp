/*
 * Decides per category whether plain log lines are written, and puts the category's tag before
 * each line. An override, once set, wins over the default rule; warnings, errors and exceptions
 * skip the check. The hidden-menu toggle writes all overrides together.
 */
#include "framework/core/diagnostics/lumo_debug.h"

#include <array>

#include "framework/core/diagnostics/catched_exception.h"
#include "framework/core/interface/canvas_constructor.h"
#include "framework/core/settings/lumo_settings.h"
#include "platform/device.h"
#include "platform/log.h"

namespace Lumo::LumoDebugExtensions {
namespace {

// None is the zero value, so the value-initialised array starts every category on its default
// rule.
enum class Override { None, On, Off };

// Indexed by the category's value; 5 is unused.
constexpr std::array kNames{"Game", "ADS", "Audio", "Analytics", "AssetBundles", "", "SceneLoader", "Localization"};
std::array<Override, kNames.size()> debugMode{};

// A value past the table, above 7, makes at() throw std::out_of_range rather than touch foreign
// memory.
Override& OverrideOf(LumoDebug category) { return debugMode.at(static_cast<std::size_t>(category)); }

bool IsOnByDefault(LumoDebug category) {
  switch (category) {
    case LumoDebug::Audio: return LumoSettings::Settings().audio_controller_debug;
    case LumoDebug::SceneLoader: return LumoSettings::Settings().scene_loader_debug;
    case LumoDebug::Analytics: return false;
    default: return Platform::Device().development;
  }
}

}  // namespace

bool IsEnabled(LumoDebug category) {
  const Override forced = OverrideOf(category);
  return forced == Override::None ? IsOnByDefault(category) : forced == Override::On;
}

void SetEnabled(LumoDebug category, bool on) { OverrideOf(category) = on ? Override::On : Override::Off; }

std::string GetTag(LumoDebug category) {
  return fmt::format("Lumo {} ► ", kNames.at(static_cast<std::size_t>(category)));
}

std::string GetColoredTag(std::string_view tag, std::string_view color) {
  return fmt::format("<color=#{}><b>{} ► </b></color>", color, tag);
}

void Log(LumoDebug category, std::string_view message) {
  if (IsEnabled(category)) ::Log::Info("{}{}", GetTag(category), message);
}

void Log(LumoDebug category, const std::type_info& target, std::string_view message) {
  // Checked here so that no type name is built for a silent category. The inner call checks again
  // and adds the tag, which gives tag, type name, message.
  if (IsEnabled(category)) Log(category, ShortTypeName(target).append(message));
}

void Warning(LumoDebug category, std::string_view message) { ::Log::Warning("{}{}", GetTag(category), message); }

void Error(LumoDebug category, std::string_view message) { ::Log::Error("{}{}", GetTag(category), message); }

void Exception(LumoDebug category, std::string_view message, const std::exception& e) {
  CatchedException::Log(GetTag(category).append(message), e);
}

void AddDebugToggleToHiddenMenu(RectTransform& parent) {
  // Game stands for the whole array here, since the handler fills every slot alike. Switching off
  // writes None, not Off, so it also wipes overrides made through SetEnabled.
  CanvasConstructor::AddToggle(
      parent, "Debug Lumo", OverrideOf(LumoDebug::Game) == Override::On,
      [](CanvasConstructor::ChangeToggle&, bool on) { debugMode.fill(on ? Override::On : Override::None); });
}

}  // namespace Lumo::LumoDebugExtensions
