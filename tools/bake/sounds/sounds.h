#pragma once

#include "tools/bake/files.h"

namespace Bake {

/// Bakes the tunes, effects and voices. Only those whose recipes have changed are made again.
void BakeSounds(const Folders& folders);

}  // namespace Bake
