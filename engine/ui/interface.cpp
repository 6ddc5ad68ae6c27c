/*
 * Hooks the interface's painter to screen drawing on the first call, and prepares canvases and
 * overlay on every call.
 */
#include "engine/ui/interface.h"

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlay.h"
#include "engine/ui/painter.h"

void Interface::BeginFrame() {
  static bool isConnected = false;
  if (!std::exchange(isConnected, true)) Graphics::OnDrawScreen.Add(&PaintInterface);
  Canvas::FitAllToScreen();
  Overlay::Clear();
}
