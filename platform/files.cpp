#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/log.h"

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

/// Of a file that is still being written, after the path and the writer's process and thread: "coins.812-815.partial".
constexpr std::string_view partialSuffix = ".partial";
/// Of one file, set aside one after another.
constexpr int kMostDamagedCopies = 1000;

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }
  bool Sync() const { return fsync(_number) == 0; }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(_number, bytes.data(), bytes.size()));
      if (count < 0) return false;
      bytes.remove_prefix(count);
    }
    return true;
  }

 private:
  int _number;
};

/// What reading a whole file came to.
struct Reading {
  /// `Failing` is an error of the disk's own, as at a bad spot on it, which stays where it is.
  enum class Outcome { Read, Missing, Unreadable, Failing, NoPlainFile, TooLarge };

  Outcome outcome;
  std::string bytes;
  /// Why it could not be opened or read, when the system said.
  int error = 0;
};

/// Why `open` may refuse a file that it could open later: a lack of permission, which may be given back, or of what
/// the system had to spare. Anything else, such as a socket or a link that leads round to itself, never opens. An error
/// of the disk is neither.
bool MayOpenLater(int reason) {
  switch (reason) {
    case EACCES:
    case EPERM:
    case EINTR:
    case EAGAIN:
    case EBUSY:
    case ETXTBSY:
    case EMFILE:
    case ENFILE:
    case ENOMEM: return true;
    default: return false;
  }
}

Reading ReadWhole(const std::string& path, std::size_t limit) {
  using enum Reading::Outcome;
  const auto failed = [](int reason) { return Reading{reason == EIO ? Failing : Unreadable, {}, reason}; };
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen()) {
    const int reason = errno;
    if (reason == ENOENT || reason == ENOTDIR) return {Missing, {}, reason};
    if (reason == EIO) return failed(reason);
    return {MayOpenLater(reason) ? Unreadable : NoPlainFile, {}, reason};
  }
  struct stat facts;
  if (fstat(file.Number(), &facts) != 0) return failed(errno);
  if (!S_ISREG(facts.st_mode)) return {NoPlainFile};
  if (static_cast<std::uintmax_t>(facts.st_size) > limit) return {TooLarge};
  Reading reading = {Read, std::string(facts.st_size, '\0')};
  for (std::size_t done = 0; done < reading.bytes.size();) {
    const ssize_t count =
        TEMP_FAILURE_RETRY(read(file.Number(), reading.bytes.data() + done, reading.bytes.size() - done));
    if (count < 0) return failed(errno);
    // It was cut short while being read.
    if (count == 0) reading.bytes.resize(done);
    done += count;
  }
  return reading;
}

/// Renames `from` unless something is called `to` already; errno says why not.
bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system that cannot rename so.
  struct stat facts;
  if (lstat(to.c_str(), &facts) == 0) {
    errno = EEXIST;
    return false;
  }
  return rename(from.c_str(), to.c_str()) == 0;
}

/// The process that was writing a file that is not whole yet, when its name says so.
std::optional<pid_t> WriterOf(std::string_view name) {
  if (!name.ends_with(partialSuffix)) return std::nullopt;
  name.remove_suffix(partialSuffix.size());
  // Without a dot, the whole name.
  const std::string_view writer = name.substr(name.rfind('.') + 1);
  pid_t process = 0;
  const auto [end, error] = std::from_chars(writer.data(), writer.data() + writer.size(), process);
  return error == std::errc() && process > 0 ? std::optional(process) : std::nullopt;
}

/// Deletes what writers that have died, killed in the middle of a save, left half written in `folder`. What those that
/// live on are writing is theirs to finish.
void ClearAbandoned(const std::string& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
    const std::optional<pid_t> writer = WriterOf(entry->path().filename().native());
    if (writer && kill(*writer, 0) != 0 && errno == ESRCH) fs::remove(entry->path(), error);
  }
}

void Replace(const std::string& path, std::string_view bytes) {
  const std::string folder = fs::absolute(path).parent_path();
  MakeFolder(folder);
  ClearAbandoned(folder);
  const std::string partial = fmt::format("{}.{}-{}{}", path, getpid(), gettid(), partialSuffix);
  // The file is new, and no link is followed, so that a planted one cannot send the bytes elsewhere. Only this writer
  // writes under its name, so whatever is there was left by a process that had the same numbers, or planted: it goes.
  constexpr int newFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
  std::optional<Descriptor> created;
  created.emplace(partial, newFileFlags);
  if (!created->IsOpen() && errno == EEXIST && unlink(partial.c_str()) == 0) created.emplace(partial, newFileFlags);
  const Descriptor& file = *created;
  if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() || rename(partial.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    unlink(partial.c_str());
    throw std::system_error(reason, std::generic_category(), path);
  }
  Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

bool IsAtOrUnder(const std::string& path, const std::string& root) {
  return path == root || path.starts_with(root + '/');
}

/// Stored files that were there but could not be read, with the reason. A save does not replace one, since it may hold
/// what the player saved and become readable again; a read that finds the file readable or gone, or a deliberate
/// write or removal, ends that. Never freed, like the writer that asks.
class UnreadableFiles {
 public:
  static UnreadableFiles& Get() {
    static auto* files = new UnreadableFiles;
    return *files;
  }

  void Add(const std::string& path, int reason) {
    const std::lock_guard lock(_mutex);
    _reasons[path] = reason;
  }
  /// Those at or under `root`.
  void Remove(const std::string& root) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_reasons, [&](const auto& entry) { return IsAtOrUnder(entry.first, root); });
  }
  /// 0 when it was not found unreadable.
  int ReasonFor(const std::string& path) {
    const std::lock_guard lock(_mutex);
    const auto found = _reasons.find(path);
    return found == _reasons.end() ? 0 : found->second;
  }

 private:
  std::mutex _mutex;
  std::map<std::string, int> _reasons;
};

/// Writes saved files on a thread of its own. Of several saves of one file that are waiting, only the last is written.
class BackgroundWriter {
 public:
  using Bytes = std::shared_ptr<const std::string>;

  /// Never freed, so that a save is safe at any time.
  static BackgroundWriter& Get() {
    static auto* writer = new BackgroundWriter;
    return *writer;
  }

  void Save(const std::string& path, std::string bytes) {
    const std::lock_guard lock(_mutex);
    // It would be set aside at the next start, with all that it holds.
    if (bytes.size() > kStoredFileLimit) {
      if (_tooLarge.insert(path).second) {
        Log::Error("Cannot save {}: {} bytes are more than a stored file may hold, {}; the last one saved is kept",
                   path, bytes.size(), kStoredFileLimit);
      }
      return;
    }
    _tooLarge.erase(path);
    if (!std::exchange(_started, true)) {
      std::thread([this] { Work(); }).detach();
      std::atexit(Files::Flush);
    }
    _unwritten[path] = std::make_shared<const std::string>(std::move(bytes));
    _due.insert(path);
    _changed.notify_all();
  }

  /// What was last saved to `path`, unless that is on the disk by now.
  Bytes Unwritten(const std::string& path) {
    const std::lock_guard lock(_mutex);
    const auto found = _unwritten.find(path);
    return found == _unwritten.end() ? nullptr : found->second;
  }

  void AddUnwrittenNames(const std::string& folder, std::set<std::string>& names) {
    const std::lock_guard lock(_mutex);
    for (const auto& [path, bytes] : _unwritten) {
      if (!path.starts_with(folder + '/')) continue;
      const std::size_t begin = folder.size() + 1;
      names.insert(path.substr(begin, path.find('/', begin) - begin));
    }
  }

  /// Makes sure that no earlier save lands at or under `root` from now on.
  void Cancel(const std::string& root) {
    std::unique_lock lock(_mutex);
    std::erase_if(_due, [&](const std::string& path) { return IsAtOrUnder(path, root); });
    std::erase_if(_unwritten, [&](const auto& entry) { return IsAtOrUnder(entry.first, root); });
    _changed.wait(lock, [&] { return !_writing || !IsAtOrUnder(*_writing, root); });
  }

  void Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _due.empty() && !_writing; });
  }

 private:
  void Work() {
    std::unique_lock lock(_mutex);
    for (std::string path;;) {
      _changed.wait(lock, [&] { return !_due.empty(); });
      // In turns, so that a file that is saved all the time does not keep the others waiting.
      const auto next = _due.upper_bound(path);
      path = _due.extract(next == _due.end() ? _due.begin() : next).value();
      const Bytes bytes = _unwritten.at(path);
      _writing = path;

      lock.unlock();
      const bool written = TryToWrite(path, *bytes);
      lock.lock();

      // What could not be written stays readable for the rest of the run.
      if (written && !_due.contains(path)) _unwritten.erase(path);
      _writing.reset();
      _changed.notify_all();
    }
  }

  bool TryToWrite(const std::string& path, const std::string& bytes) {
    try {
      if (const int reason = UnreadableFiles::Get().ReasonFor(path)) {
        throw std::system_error(reason, std::generic_category(), path);
      }
      Replace(path, bytes);
      _failing.erase(path);
      return true;
    } catch (const std::system_error& error) {
      if (_failing.insert(path).second) Log::Error("Cannot save {}: {}", path, error.code().message());
      return false;
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  bool _started = false;
  std::map<std::string, Bytes> _unwritten;
  std::set<std::string> _due;
  std::optional<std::string> _writing;
  /// The writing thread's alone.
  std::set<std::string> _failing;
  /// Those whose last save was refused as too large.
  std::set<std::string> _tooLarge;
};

}  // namespace

bool Exists(const std::string& path) {
  std::error_code error;
  return BackgroundWriter::Get().Unwritten(path) || fs::exists(path, error);
}

std::optional<std::string> Read(const std::string& path, std::size_t limit) {
  if (const auto bytes = BackgroundWriter::Get().Unwritten(path)) return *bytes;
  Reading reading = ReadWhole(path, limit);
  if (reading.outcome != Reading::Outcome::Read) return std::nullopt;
  return std::move(reading.bytes);
}

std::optional<std::string> ReadStored(const std::string& path, std::size_t limit) {
  using enum Reading::Outcome;
  if (const auto bytes = BackgroundWriter::Get().Unwritten(path)) return *bytes;
  Reading reading = ReadWhole(path, limit);
  // Once more, for an error that passes. One that stays is a spot on the disk that a fresh file would not lie on.
  if (reading.outcome == Failing) reading = ReadWhole(path, limit);
  switch (reading.outcome) {
    case Read: UnreadableFiles::Get().Remove(path); return std::move(reading.bytes);
    case Missing: UnreadableFiles::Get().Remove(path); break;
    case Unreadable:
      Log::Error("{} cannot be read: {}; it is kept as it is, and no save replaces it", path,
                 std::generic_category().message(reading.error));
      UnreadableFiles::Get().Add(path, reading.error);
      break;
    case Failing:
      Log::Error("{} cannot be read: {}, nor when it is tried again", path,
                 std::generic_category().message(reading.error));
      UnreadableFiles::Get().Remove(path);
      SetAside(path);
      break;
    case NoPlainFile:
      if (reading.error == 0) {
        Log::Error("{} is no plain file", path);
      } else {
        Log::Error("{} is no plain file: {}", path, std::generic_category().message(reading.error));
      }
      SetAside(path);
      break;
    case TooLarge:
      Log::Error("{} is larger than a stored file may be, {} bytes", path, limit);
      SetAside(path);
      break;
  }
  return std::nullopt;
}

std::vector<std::string> List(const std::string& folder) {
  std::set<std::string> names;
  BackgroundWriter::Get().AddUnwrittenNames(folder, names);
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
    if (entry->path().extension() != partialSuffix) names.insert(entry->path().filename());
  }
  return {names.begin(), names.end()};
}

void Save(const std::string& path, std::string bytes) { BackgroundWriter::Get().Save(path, std::move(bytes)); }

void Flush() { BackgroundWriter::Get().Flush(); }

void Write(const std::string& path, std::string_view bytes) {
  BackgroundWriter::Get().Cancel(path);
  UnreadableFiles::Get().Remove(path);
  Replace(path, bytes);
}

void WriteStored(const std::string& path, std::string_view bytes) {
  if (bytes.size() > kStoredFileLimit) {
    throw std::length_error(fmt::format("{}: {} bytes are more than a stored file may hold, {}; the last one is kept",
                                        path, bytes.size(), kStoredFileLimit));
  }
  Write(path, bytes);
}

void MakeFolder(const std::string& path) { fs::create_directories(path); }

bool Remove(const std::string& path) {
  if (path.empty()) return true;
  BackgroundWriter::Get().Cancel(path);
  UnreadableFiles::Get().Remove(path);
  std::error_code error;
  fs::remove_all(path, error);
  return !fs::exists(path, error);
}

void SetAside(const std::string& path) {
  BackgroundWriter::Get().Cancel(path);
  for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
    const std::string aside = copy == 1 ? path + ".damaged" : fmt::format("{}.{}.damaged", path, copy);
    if (MoveWithoutReplacing(path, aside)) return Log::Error("{} is damaged and has been set aside as {}", path, aside);
    if (errno != EEXIST) break;
  }
  Log::Error("{} is damaged and cannot be set aside: {}", path, std::generic_category().message(errno));
}

bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find_first_of(std::string_view("\\\0", 2)) != name.npos) return false;
  return std::ranges::none_of(fs::path(name), [](const fs::path& step) { return step == ".." || step == "."; });
}

}  // namespace Platform::Files
