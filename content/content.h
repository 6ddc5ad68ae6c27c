#pragma once

namespace Content {

struct Tuning;

/// Registers the game's scenes, templates and load-time hooks with the engine. Once, before the application starts.
void Install(const Tuning& tuning);

}  // namespace Content
