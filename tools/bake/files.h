#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Turns the sources under content/ into the files the game loads. Every failure is an exception that names its file.
namespace Bake {

using Path = std::filesystem::path;

struct Folders {
  Path source;
  Path assets;
};

std::string ReadFile(const Path& file);

/// Makes the folder if need be, and never leaves half a file behind.
void WriteFile(const Path& file, std::string_view bytes);

/// The files at any depth under `folder` that end in `extension`, sorted. A missing folder has none.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension);

/// A digest of all that goes into a baked file, to tell whether it must be baked again.
class Fingerprint {
 public:
  Fingerprint& Add(std::string_view bytes);
  std::string Text() const;

 private:
  uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace Bake
