#pragma once

#include "engine/math/shapes.h"

/// The picture's size in pixels; 1280 by 720 until the application says otherwise.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
inline float Aspect() { return Size().x / Size().y; }

/// Sizes below 1 count as 1.
void SetSize(int width, int height);

}  // namespace Screen
