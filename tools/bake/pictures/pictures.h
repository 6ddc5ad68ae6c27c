#pragma once

#include "tools/bake/files.h"

namespace Bake {

/// Makes an atlas of every folder in the source: the SVG files at any depth under `<source>/<atlas>` become
/// `<assets>/Pictures/<atlas>.png` and `<atlas>.json`, which reads
///
///     {"sprites": {"<sub folders>/<name>": {"x", "y", "width", "height", "pivot": [x, y], "border": [l, b, r, t]}}}
///
/// with x and y in pixels from the top left. An atlas whose sources have not changed is left alone, and one whose
/// folder is gone is removed.
void BakePictures(const Folders& folders);

}  // namespace Bake
