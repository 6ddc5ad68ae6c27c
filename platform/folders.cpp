#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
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

/// Every build bakes it, so a folder without it holds nothing the game can show, even if other files are there. It is
/// also the first picture that the game loads.
constexpr const char* bakedMark = "Pictures/icon.json";

bool HoldsAssets(const std::string& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(folder) / bakedMark, error);
}

std::string FindAssets() {
  const std::vector<std::string> places = AssetPlaces();
  const auto found = std::ranges::find_if(places, HoldsAssets);
  return found == places.end() ? places.front() : *found;
}

}  // namespace

std::string Data() {
  return ChosenHome().empty() ? XdgFolder("XDG_DATA_HOME", "/.local/share") : ChosenHome() + "/data";
}

std::string Cache() { return ChosenHome().empty() ? XdgFolder("XDG_CACHE_HOME", "/.cache") : ChosenHome() + "/cache"; }

std::vector<std::string> AssetPlaces() {
  std::error_code error;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  return {beside / "assets", beside.parent_path() / "share/drivo"};
}

std::string Assets() {
  static const std::string found = FindAssets();
  return found;
}

bool HasAssets() { return HoldsAssets(Assets()); }

void SetHome(std::string home) { ChosenHome() = std::move(home); }

}  // namespace Platform::Folders
