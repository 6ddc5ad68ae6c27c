#pragma once

#include "content/models/kit/model.h"
#include "content/models/kit/outlines.h"
#include "content/palette.h"

// A decal is flat, centred on the origin and seen from +z only. `OnFront`, `OnSides` and `OnTop` put it on a solid, and
// `under + over.OnFront(0)` stacks two.
namespace Content {

Model Decal(const Outline& outline, Color color);
Model Panel(Vec2 size, Color color);
Model RoundedPanel(Vec2 size, float radius, Color color);
Model Disc(float radius, Color color, int corners = 12);
/// Upright stripes side by side that take the colours in turn.
Model Stripes(Vec2 size, int count, const std::vector<Color>& colors);
Model Chequers(float squareSize, int columns, int rows, Color first, Color second);

/// Glass that mirrors the sky: lighter toward its top.
Model Pane(const Outline& outline);
/// Framed glass, divided by bars, that is lit at night.
Model Window(Vec2 size, Color frame = Palette::kWhite, int columns = 2, int rows = 2);

/// A soft shadow that lies on the ground and fades out at `size`. What moves is better served by a `BlobShadow`.
Model Shadow(Vec2 size, float strength = 1.f);
inline Model Shadow(float radius) { return Shadow(Vec2(radius * 2.f)); }
/// The shadow round the foot of a box of that size.
Model BoxShadow(Vec2 size, float spread = 1.f);
/// A disc of light that fades toward its rim.
Model Halo(float radius, Color light);

}  // namespace Content
