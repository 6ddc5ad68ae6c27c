#include "platform/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/log.h"
#include "platform/process.h"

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

/// Beside the data folder rather than in it, so that it holds while the folder is deleted or replaced.
constexpr std::string_view kLockSuffix = ".lock";
/// Of the lock, should its holder let it go between the refusal and the question of who it was.
constexpr int kLockAttempts = 3;

/// The data folders that this process holds. Their lock files stay open until the process ends, as closing any
/// descriptor of a locked file would let its lock go.
std::set<std::string>& ClaimedFolders() {
  static auto* folders = new std::set<std::string>;
  static pid_t holder = getpid();
  // A child has a copy of its parent's memory, but none of its locks.
  if (holder != getpid()) {
    holder = getpid();
    folders->clear();
  }
  return *folders;
}

/// A lock file, which is closed with this unless it is kept.
class LockFile {
 public:
  explicit LockFile(const std::string& path) : _number(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {}
  ~LockFile() {
    if (_number >= 0) close(_number);
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  bool IsOpen() const { return _number >= 0; }
  /// Whether this process holds the whole file now.
  bool Lock() const {
    struct flock whole = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
    return fcntl(_number, F_SETLK, &whole) == 0;
  }
  /// The process that holds it; none when nobody does.
  std::optional<pid_t> Holder() const {
    struct flock whole = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
    if (fcntl(_number, F_GETLK, &whole) != 0 || whole.l_type == F_UNLCK) return std::nullopt;
    return whole.l_pid;
  }
  void Keep() { _number = -1; }

 private:
  int _number;
};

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

std::optional<pid_t> ClaimData() {
  const std::string folder = Data();
  if (ClaimedFolders().contains(folder)) return std::nullopt;
  Process::NoteShowRequests();
  const std::string path = fmt::format("{}{}", folder, kLockSuffix);
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ignored);
  LockFile file(path);
  for (int attempt = 0; file.IsOpen() && attempt < kLockAttempts; ++attempt) {
    if (file.Lock()) {
      file.Keep();
      ClaimedFolders().insert(folder);
      return std::nullopt;
    }
    if (errno != EACCES && errno != EAGAIN) break;
    if (const std::optional<pid_t> holder = file.Holder()) return holder;
  }
  Log::Warning("{} cannot be locked, so another copy of the game could play on the same progress: {}", path,
               std::strerror(errno));
  return std::nullopt;
}

}  // namespace Platform::Folders
