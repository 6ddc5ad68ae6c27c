/*
 * Makes flat pictures to lay on solids, and the soft patches of shadow and light. Hard-edged
 * shapes are filled outlines, and boards and windows are composed from them by shifting and
 * stacking. Soft ones are a core and a rim with the same number of corners, where the fade lies in
 * the vertices' alpha; they need the sheer finish.
 */
#include "content/models/kit/decals.h"

#include "content/models/kit/polygon.h"

namespace Content {
namespace {

/// Above the road's markings.
constexpr float kShadowHeight = 0.04f;

/// A patch of full colour inside `core` that fades to nothing at `rim`, which has as many corners.
Surface FadingPatch(const Outline& core, const Outline& rim, Color color) {
  // Core corner i has index i and its partner on the rim has count + i, so both outlines must have
  // equally many points and start at the same place.
  const auto count = static_cast<std::uint32_t>(core.size());
  Surface surface;
  for (const Vec2& point : core) surface.AddVertex({point, 0.f}, kForward, color);
  for (const Vec2& point : rim) surface.AddVertex({point, 0.f}, kForward, color.WithAlpha(0.f));
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    surface.AddQuad(i, next, count + next, count + i);
    // Fans out from core corner 0, which covers the core properly only while it is convex.
    if (i >= 2) surface.AddTriangle(0, i - 1, i);
  }
  return surface;
}

}  // namespace

Model Decal(const Outline& outline, Color color) {
  Surface surface;
  Polygon::Fill(surface, Polygon::Tidied(outline), 0.f, 1.f, color);
  return Model(std::move(surface));
}

Model Panel(Vec2 size, Color color) { return Decal(Outlines::Rectangle(size), color); }

Model RoundedPanel(Vec2 size, float radius, Color color) {
  return Decal(Outlines::Rounded(Outlines::Rectangle(size), radius), color);
}

Model Disc(float radius, Color color, int corners) {
  return Decal(Outlines::Ellipse(Vec2(radius * 2.f), corners), color);
}

Model Stripes(Vec2 size, int count, const std::vector<Color>& colors) {
  const float width = size.x / count;
  Model stripes;
  for (int i = 0; i < count; ++i) {
    // The first of seven stripes across 0.84 is centred at 0.5 * 0.12 - 0.42 = -0.36. `colors`
    // must not be empty, as its size is the divisor.
    stripes += Panel({width, size.y}, colors[i % colors.size()]).At((i + 0.5f) * width - size.x / 2, 0.f, 0.f);
  }
  return stripes;
}

Model Chequers(float squareSize, int columns, int rows, Color first, Color second) {
  Model board;
  for (int row = 0; row < rows; ++row) {
    board += Stripes({squareSize * columns, squareSize}, columns, {first, second}).Raised(squareSize * row);
    // Each row starts with the other colour, so the squares alternate upward whether the number of
    // columns is odd or even.
    std::swap(first, second);
  }
  // Brings the middle to the origin: two rows of 0.11 are centred at 0 and 0.11, and move down by
  // 0.055.
  return board.Raised(squareSize * (1 - rows) / 2);
}

Model Pane(const Outline& outline) {
  return Decal(outline, Palette::kGlass).Graded(Palette::kDarkGlass, Palette::kGlass);
}

Model Window(Vec2 size, Color frame, int columns, int rows) {
  const float border = std::min(size.x, size.y) * 0.12f;
  const float bar = border * 0.6f;
  const Vec2 glass = size - 2.f * border;
  // Bars only go between panes. Three columns take two bars, a sixth of the glass to either side
  // of the middle, and one column takes none, since a row of zero is an empty model.
  const Model bars = Panel({bar, glass.y}, frame).Row(columns - 1, kRight * (glass.x / columns)) +
                     Panel({glass.x, bar}, frame).Row(rows - 1, kUp * (glass.y / rows));
  const Model pane = Pane(Outlines::Rectangle(glass)).LitAtNight();
  // With the lift that `OnFront` adds, the glass lies at 0.02 and the bars at 0.06. Only the pane
  // was lit, so frame and bars stay dark at night.
  return Panel(size, frame) + pane.OnFront(0.f) + bars.OnFront(0.04f);
}

Model Shadow(Vec2 size, float strength) {
  constexpr float kCoreShare = 0.62f;
  // Larger shadows get more corners, as their outline would look angular. Core and rim share the
  // number, as the patch requires.
  const int corners = std::max(size.x, size.y) > 3.f ? 10 : 7;
  const Color color = Palette::kShadow.WithAlpha(Clamp01(Palette::kShadow.a * strength));
  return Model(FadingPatch(Outlines::Ellipse(size * kCoreShare, corners), Outlines::Ellipse(size, corners), color),
               Finish::Sheer)
      .OnTop(kShadowHeight);
}

Model BoxShadow(Vec2 size, float spread) {
  const Outline core = Outlines::Rounded(Outlines::Rectangle(size), spread * 0.05f, 1);
  // The rim is `spread` wider on each side. It is rounded with the same step count as the core, to
  // keep their corners in pairs.
  const Outline rim = Outlines::Rounded(Outlines::Rectangle(size + 2.f * spread), spread * 0.8f, 1);
  return Model(FadingPatch(core, rim, Palette::kShadow), Finish::Sheer).OnTop(kShadowHeight);
}

Model Halo(float radius, Color light) {
  constexpr int kCorners = 10;
  // Ellipses take diameters, so the full light reaches a quarter of `radius` and fades out over
  // the rest.
  const Outline core = Outlines::Ellipse(Vec2(radius * 0.5f), kCorners);
  return Model(FadingPatch(core, Outlines::Ellipse(Vec2(radius * 2.f), kCorners), light), Finish::Sheer);
}

}  // namespace Content
