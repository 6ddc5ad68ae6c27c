/*
 * Runs a program from a list of words, which callers join with the plus operator; each word
 * reaches the program as one argument, spaces included.
 */
#include "tools/bake/sounds/process.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Bake {

Words SplitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

void RunProgram(const Words& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // posix_spawnp finds the end of the arguments by this null.
  arguments.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  // A status other than 0 covers a failing exit code as well as death by a signal.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) < 0 || status != 0) {
    throw std::runtime_error(fmt::format("failed: {}", fmt::join(command, " ")));
  }
}

}  // namespace Bake
