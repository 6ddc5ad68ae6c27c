#pragma once

namespace Content {

struct Tuning;

/// Builds the scene "Game".
void BuildGameScene(const Tuning& tuning);

}  // namespace Content
