/*
 * Reads two kinds of text file into one list of recipes. Recipe files hold sections whose lines
 * are the steps as they stand. Script files hold one line of speech per row, and each row borrows
 * the steps of a speaker from the speakers file of the same name. Blank lines and lines that start
 * with # are dropped before either is read.
 */
#include "tools/bake/sounds/recipe.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

std::string Trimmed(const std::string& text) {
  // The carriage return is included, so that files with Windows line endings read the same.
  const size_t first = text.find_first_not_of(" \t\r");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  // getline yields no piece after a final separator, so a script row that ends in its second bar
  // has two cells and is refused.
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(Trimmed(piece));
  return pieces;
}

std::vector<std::string> ReadLines(const Path& file) {
  std::vector<std::string> lines = Split(ReadFile(file), '\n');
  std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
  return lines;
}

/// A name with a folder in it is a path of its own.
std::string PathOf(const std::string& name, const std::string& folder) {
  return name.find('/') == std::string::npos ? folder + "/" + name : name;
}

/// The sections of a file: a name in square brackets, then its steps.
std::vector<Recipe> ReadSections(const Path& file) {
  std::vector<Recipe> sections;
  for (const std::string& line : ReadLines(file)) {
    if (line.starts_with('[') && line.ends_with(']')) {
      sections.push_back({line.substr(1, line.size() - 2), {}, file});
    } else if (sections.empty()) {
      throw std::runtime_error(fmt::format("{}: \"{}\" belongs to no sound", file.string(), line));
    } else {
      sections.back().steps.push_back(line);
    }
  }
  return sections;
}

void ReadScript(const Path& file, std::vector<Recipe>& recipes) {
  std::map<std::string, std::vector<std::string>> speakers;
  for (Recipe& speaker : ReadSections(Path(file).replace_extension(".speakers")))
    speakers[speaker.path] = speaker.steps;

  for (const std::string& line : ReadLines(file)) {
    const std::vector<std::string> cells = Split(line, '|');
    if (cells.size() != 3 || !speakers.contains(cells[1])) {
      throw std::runtime_error(fmt::format("{}: \"{}\" is not a key, a known speaker and words", file.string(), line));
    }
    // The key hello in fr.script becomes Sounds/MultiLanguage/fr/hello. The steps are copied, so
    // the speaker's next row starts from unchanged ones.
    Recipe& recipe = recipes.emplace_back(PathOf(cells[0], "Sounds/MultiLanguage/" + file.stem().string()),
                                          speakers[cells[1]], file);
    // The words become the content of the speaker's first step, so that must be the step that
    // speaks, with no content of its own.
    recipe.steps.at(0) += ": " + cells[2];
  }
}

}  // namespace

std::vector<Recipe> ReadRecipes(const Path& folder) {
  std::vector<Recipe> recipes;
  for (const Path& file : FindFiles(folder, ".recipes")) {
    for (const Recipe& section : ReadSections(file))
      recipes.push_back({PathOf(section.path, "Sounds/NonLanguage"), section.steps, file});
  }
  for (const Path& file : FindFiles(folder, ".script")) ReadScript(file, recipes);
  return recipes;
}

}  // namespace Bake
