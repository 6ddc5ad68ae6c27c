#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Platform::Folders {
namespace {

std::string& ChosenHome() {
  static auto* home = new std::string;
  return *home;
}

std::string UserHome() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

/// A relative path in an XDG variable is invalid and counts as unset.
std::string XdgFolder(const char* variable, const char* underHome) {
  const char* folder = std::getenv(variable);
  return (folder && *folder == '/' ? folder : UserHome() + underHome) + "/drivo";
}

std::string FindAssets() {
  std::error_code error;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  const auto installed = beside.parent_path() / "share/drivo";
  const bool isInstalled = !is_directory(beside / "assets", error) && is_directory(installed, error);
  return isInstalled ? installed : beside / "assets";
}

}  // namespace

std::string Data() {
  return ChosenHome().empty() ? XdgFolder("XDG_DATA_HOME", "/.local/share") : ChosenHome() + "/data";
}

std::string Cache() { return ChosenHome().empty() ? XdgFolder("XDG_CACHE_HOME", "/.cache") : ChosenHome() + "/cache"; }

std::string Assets() {
  static const std::string found = FindAssets();
  return found;
}

void SetHome(std::string home) { ChosenHome() = std::move(home); }

}  // namespace Platform::Folders
