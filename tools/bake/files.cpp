/*
 * Reads, writes and lists whole files, with failed reads and writes thrown as errors that name the
 * file, and hashes bytes into a fingerprint.
 */
#include "tools/bake/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Bake {

std::string ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// The bytes go to a file beside the target, which is then renamed, so a failed write leaves the
// old file as it was.
void WriteFile(const Path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  const Path partial = file.string() + ".partial";
  std::ofstream stream(partial, std::ios::binary);
  stream << bytes;
  // Closing flushes what is buffered, so a full disk shows in the check below.
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
  std::filesystem::rename(partial, file);
}

// A missing folder gives an empty list. Sorting makes the order independent of the file system.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

// Each step builds on the hash so far, so the order of the calls counts.
Fingerprint& Fingerprint::Add(std::string_view bytes) {
  constexpr uint64_t kPrime = 0x100000001b3;
  for (const unsigned char byte : bytes) _hash = (_hash ^ byte) * kPrime;
  // The length keeps "ab" + "c" apart from "a" + "bc".
  _hash = (_hash ^ bytes.size()) * kPrime;
  return *this;
}

std::string Fingerprint::Text() const { return fmt::format("{:016x}", _hash); }

}  // namespace Bake
