#pragma once

#include <string>
#include <vector>

#include "tools/bake/files.h"

namespace Bake {

/// How one sound is made. Lines of speech become recipes too.
struct Recipe {
  /// In the assets folder, without the extension.
  std::string path;
  /// Each is "verb settings: content".
  std::vector<std::string> steps;
  /// The file that gives it.
  Path source;
};

/// Every tune, effect and line of speech under `folder`.
std::vector<Recipe> ReadRecipes(const Path& folder);

/// Carries out the steps in `workFolder` and returns the sound as Ogg Vorbis.
std::string Cook(const Recipe& recipe, const Path& workFolder);

}  // namespace Bake
