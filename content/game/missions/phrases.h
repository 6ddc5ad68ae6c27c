#pragma once

#include "game/missions/dispatcher/phrases.h"

namespace Content {

/// What the dispatchers say, by the keys of the voice scripts.
DispatcherPhrases DispatcherLines();

}  // namespace Content
