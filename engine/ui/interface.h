#pragma once

namespace Interface {

/// For the frame, once its input is in: fits the canvases to the screen and opens a fresh overlay. From the first call
/// on, the interface is part of every picture that is drawn.
void BeginFrame();

}  // namespace Interface
