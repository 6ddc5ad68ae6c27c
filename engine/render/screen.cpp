/*
 * Holds the picture's size, kept at 1 or more so that Aspect never divides by zero.
 */
#include "engine/render/screen.h"

namespace {
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}
