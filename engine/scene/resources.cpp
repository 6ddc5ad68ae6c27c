/*
 * Resolves asset paths against one folder and keeps a separate registry of values keyed by type
 * and path. File lookups first normalise the path and refuse an absolute one or one that climbs
 * upwards, then try the exact name before a match without extension. Both the chosen folder and
 * the registry are global state.
 */
#include "engine/scene/resources.h"

#include <filesystem>
#include <map>
#include <typeindex>

#include "platform/files.h"
#include "platform/folders.h"

namespace Resources {
namespace {

namespace fs = std::filesystem;

std::string chosenFolder;
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> registered;

std::optional<fs::path> Inside(std::string_view path) {
  // Normalising comes first so that only the net effect counts: "a/../b" becomes "b" and passes,
  // while "a/../../b" becomes "../b" and is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) return std::nullopt;
  return Folder() / relative;
}

}  // namespace

void SetFolder(std::string folder) { chosenFolder = std::move(folder); }

const std::string& Folder() {
  static std::string platformFolder;
  return chosenFolder.empty() ? platformFolder = Platform::Folders::Assets() : chosenFolder;
}

std::optional<std::string> Locate(std::string_view path) {
  const std::optional<fs::path> wanted = Inside(path);
  if (!wanted) return std::nullopt;
  std::error_code error;
  if (fs::is_regular_file(*wanted, error)) return wanted->string();

  // The first by name, so that the choice does not depend on the file system.
  std::optional<std::string> best;
  for (const fs::directory_entry& entry : fs::directory_iterator(wanted->parent_path(), error)) {
    // Only the last extension is dropped from the entry, so "hit.v2" finds "hit.v2.wav".
    if (entry.path().stem() != wanted->filename() || !entry.is_regular_file(error)) continue;
    if (!best || entry.path().string() < *best) best = entry.path().string();
  }
  return best;
}

std::optional<std::string> Read(std::string_view path) {
  const std::optional<std::string> file = Locate(path);
  return file ? Platform::Files::Read(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> paths;
  const std::optional<fs::path> root = Inside(folder);
  if (!root) return paths;
  const fs::path base = Folder();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*root, error)) {
    // Relative to the assets folder rather than to `folder`, so that a result can be given back to
    // `Locate`: listing "sounds" yields "sounds/hit".
    if (entry.is_regular_file(error)) paths.push_back(entry.path().lexically_relative(base).replace_extension());
  }
  std::ranges::sort(paths);
  return paths;
}

void Detail::Register(const std::type_info& type, std::string path, std::shared_ptr<const void> value) {
  // Replacing an entry releases the registry's hold on the old value, so pointers that `Find` gave
  // out for it must not be used afterwards.
  registered[{type, std::move(path)}] = std::move(value);
}

const void* Detail::Find(const std::type_info& type, std::string_view path) {
  const auto found = registered.find({type, std::string(path)});
  return found == registered.end() ? nullptr : found->second.get();
}

}  // namespace Resources
