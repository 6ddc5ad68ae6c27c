#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/game_object.h"

/// Something to look at. Each registers itself as a constant in a file of `subjects/`:
///
///     const Subject kBench("bench", [](GameObject& root) { root.Add<MeshRenderer>(BenchMesh()); });
///
/// Unless it makes a camera of its own, one is aimed at all of it from the front (+z), a little from its right.
class Subject {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Subject(std::string name, Builder build) { All().emplace(std::move(name), std::move(build)); }

  static std::map<std::string, Builder>& All() {
    static std::map<std::string, Builder> subjects;
    return subjects;
  }
};
