#include "tools/bake/sounds/sounds.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <stdexcept>

#include "tools/bake/parallel.h"
#include "tools/bake/sounds/recipe.h"

namespace Bake {
namespace {

// Change it whenever the same recipe would come out differently.
constexpr std::string_view kMethodVersion = "5";

void BakeSound(const Recipe& recipe, const Path& target, const Path& buildFolder) {
  Fingerprint fingerprint;
  fingerprint.Add(kMethodVersion).Add(recipe.path);
  for (const std::string& step : recipe.steps) fingerprint.Add(step);

  const Path cooked = buildFolder / "cooked" / fingerprint.Text();
  if (!std::filesystem::exists(cooked)) {
    const Path workFolder = buildFolder / "cooking" / fingerprint.Text();
    WriteFile(cooked, Cook(recipe, workFolder));
    std::filesystem::remove_all(workFolder);
  }
  const std::string sound = ReadFile(cooked);
  if (!std::filesystem::exists(target) || ReadFile(target) != sound) WriteFile(target, sound);
}

}  // namespace

void BakeSounds(const Folders& folders) {
  const std::vector<Recipe> recipes = ReadRecipes(folders.source);
  const auto targetOf = [&folders](const Recipe& recipe) { return folders.assets / (recipe.path + ".ogg"); };

  // A script copied for a new language keeps the keys that name a folder of their own, such as the rate dialog's.
  std::map<Path, const Recipe*> wanted;
  for (const Recipe& recipe : recipes) {
    if (const auto [first, isNew] = wanted.try_emplace(targetOf(recipe), &recipe); !isNew) {
      throw std::runtime_error(fmt::format("{} has two recipes, in {} and in {}", recipe.path,
                                           first->second->source.lexically_relative(folders.source).string(),
                                           recipe.source.lexically_relative(folders.source).string()));
    }
  }
  // A line taken out of a script leaves no clip behind for the game to find, in whichever folder its key put it.
  std::set<Path> bakedInto{folders.assets / "Sounds"};
  for (const Recipe& recipe : recipes) bakedInto.insert(folders.assets / *Path(recipe.path).begin());
  for (const Path& folder : bakedInto) {
    for (const Path& baked : FindFiles(folder, ".ogg")) {
      if (!wanted.contains(baked)) std::filesystem::remove(baked);
    }
  }

  const Path buildFolder = folders.assets.parent_path();
  ForEachInParallel(recipes.size(),
                    [&](size_t index) { BakeSound(recipes[index], targetOf(recipes[index]), buildFolder); });
}

}  // namespace Bake
