/*
 * Looks the first argument up in a table of commands and runs the match on the two folders; the
 * exit code is 0 when it succeeds, 1 when it throws and 2 when the arguments are wrong.
 */
#include <fmt/core.h>

#include <array>
#include <exception>
#include <string_view>

#include "tools/bake/bundles/bundles.h"
#include "tools/bake/pictures/pictures.h"
#include "tools/bake/sounds/sounds.h"

namespace {

struct Command {
  std::string_view name;
  void (*run)(const Bake::Folders& folders);
};

constexpr std::array kCommands{
    Command{"pictures", Bake::BakePictures},
    Command{"sounds", Bake::BakeSounds},
    Command{"bundles", Bake::BakeBundles},
};

int PrintUsage() {
  fmt::print(stderr, "usage: bake COMMAND SOURCE_FOLDER RESULT_FOLDER\ncommands:");
  for (const Command& command : kCommands) fmt::print(stderr, " {}", command.name);
  fmt::print(stderr, "\n");
  return 2;
}

}  // namespace

int main(int count, char** arguments) {
  // The program's own name counts as an argument, so a command and two folders make four.
  if (count != 4) return PrintUsage();
  for (const Command& command : kCommands) {
    if (command.name != arguments[1]) continue;
    try {
      command.run({.source = arguments[2], .assets = arguments[3]});
      return 0;
    } catch (const std::exception& error) {
      fmt::print(stderr, "bake {}: error: {}\n", command.name, error.what());
      return 1;
    }
  }
  return PrintUsage();
}
