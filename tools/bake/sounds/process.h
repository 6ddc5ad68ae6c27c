#pragma once

#include <string>
#include <vector>

namespace Bake {

using Words = std::vector<std::string>;

Words SplitWords(const std::string& text);
Words operator+(Words first, const Words& second);

/// Runs a program, without a shell, and waits for it. Throws when it cannot be started or fails.
void RunProgram(const Words& command);

}  // namespace Bake
