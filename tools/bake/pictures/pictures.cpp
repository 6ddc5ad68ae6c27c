/*
 * Groups the SVG files by their top folder and bakes each group into one sheet and one JSON index.
 * An atlas is skipped when the fingerprint stored in its index equals the one computed from its
 * sources. Otherwise its drawings are made, packed as boxes with margins, pasted and written out,
 * picture before index. Atlases run in parallel and each draws its files in parallel too, so a job
 * must write only to its own drawing or its own atlas's files.
 */
#include "tools/bake/pictures/pictures.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/bake/parallel.h"
#include "tools/bake/pictures/drawing.h"
#include "tools/bake/pictures/packing.h"

namespace Bake {
namespace {

constexpr int kMarginPixels = 4;
/// Change it with the way atlases are made, and all are baked again.
constexpr std::string_view kRecipeVersion = "1";

struct Atlas {
  // The path inside the atlas, without extension: icons/coin.svg under the atlas's folder gives
  // icons/coin.
  std::string SpriteName(const Path& source) const {
    return source.lexically_relative(folder).replace_extension().generic_string();
  }

  Path folder;
  Path picture;
  Path index;
  std::vector<Path> sources;
};

std::map<std::string, Atlas> FindAtlases(const Path& source, const Path& output) {
  std::map<std::string, Atlas> atlases;
  for (const Path& file : FindFiles(source, ".svg")) {
    // A file directly in the source would have its own file name taken for the atlas's.
    if (file.parent_path() == source) throw std::runtime_error(file.string() + ": must be inside an atlas's folder");
    const std::string name = file.lexically_relative(source).begin()->string();
    const Atlas empty{source / name, output / (name + ".png"), output / (name + ".json")};
    atlases.try_emplace(name, empty).first->second.sources.push_back(file);
  }
  return atlases;
}

// Names go in beside the contents, so that renaming a drawing counts as a change.
std::string FingerprintOf(const Atlas& atlas) {
  Fingerprint fingerprint;
  fingerprint.Add(kRecipeVersion);
  for (const Path& source : atlas.sources) fingerprint.Add(atlas.SpriteName(source)).Add(ReadFile(source));
  return fingerprint.Text();
}

bool IsBaked(const Atlas& atlas, const std::string& fingerprint) {
  if (!exists(atlas.picture) || !exists(atlas.index)) return false;
  // With exceptions off, a damaged index parses to a discarded value, which is no object, and the
  // atlas is baked again.
  const auto index = nlohmann::json::parse(ReadFile(atlas.index), nullptr, false);
  return index.is_object() && index.value("fingerprint", "") == fingerprint;
}

void BakeAtlas(const Atlas& atlas) {
  const std::string fingerprint = FingerprintOf(atlas);
  if (IsBaked(atlas, fingerprint)) return;

  std::vector<Drawing> drawings(atlas.sources.size());
  ForEachInParallel(drawings.size(), [&](size_t index) { drawings[index] = DrawSvg(atlas.sources[index]); });

  std::vector<Size> boxes;
  for (const Drawing& drawing : drawings) {
    boxes.push_back({drawing.bitmap.width + 2 * kMarginPixels, drawing.bitmap.height + 2 * kMarginPixels});
  }
  const std::optional<Packing> packing = Pack(boxes);
  if (!packing) {
    throw std::runtime_error(
        fmt::format("{}: does not fit {} pixels square; split it", atlas.folder.string(), kLargestAtlasPixels));
  }

  Bitmap sheet(packing->size.width, packing->size.height);
  nlohmann::json sprites;
  for (size_t index = 0; index < drawings.size(); ++index) {
    const auto& [bitmap, pivot, border] = drawings[index];
    // The index locates the picture itself, not its box: a box at corner (40, 0) has its sprite at
    // (44, 4).
    const int x = packing->corners[index].x + kMarginPixels;
    const int y = packing->corners[index].y + kMarginPixels;
    sheet.Paste(bitmap, x, y, kMarginPixels);
    sprites[atlas.SpriteName(atlas.sources[index])] = {
        {"x", x}, {"y", y}, {"width", bitmap.width}, {"height", bitmap.height}, {"pivot", pivot}, {"border", border}};
  }
  // The index vouches for the picture, so an interrupted run must not leave the old one beside a new picture.
  remove(atlas.index);
  WriteFile(atlas.picture, sheet.EncodePng());
  WriteFile(atlas.index, nlohmann::json{{"fingerprint", fingerprint}, {"sprites", sprites}}.dump(1));
}

}  // namespace

void BakePictures(const Folders& folders) {
  const Path output = folders.assets / "Pictures";
  // Joining an empty name and taking the parent drops a trailing slash if there is one;
  // FindAtlases compares parent paths with the result and needs it gone.
  const std::map<std::string, Atlas> atlases = FindAtlases((folders.source / "").parent_path(), output);
  for (const std::string_view extension : {".json", ".png"}) {
    for (const Path& file : FindFiles(output, extension)) {
      if (!atlases.contains(file.stem().string())) remove(file);
    }
  }
  // The map is only read from here on, so threads may walk it at once.
  ForEachInParallel(atlases.size(), [&](size_t index) { BakeAtlas(std::next(atlases.begin(), index)->second); });
}

}  // namespace Bake
