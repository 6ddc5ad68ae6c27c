#pragma once

#include <memory>
#include <string_view>

#include "engine/math/shapes.h"

class Texture;

/// A rectangle of a texture. A cheap value; the default one is "no picture".
struct Sprite {
  /// By its path "<atlas>/<folders>/<name>". Empty, with a logged error, when there is none.
  static Sprite Load(std::string_view path);
  static bool Exists(std::string_view path);
  /// The whole of the texture.
  static Sprite Of(std::shared_ptr<const Texture> texture, Vec2 pivot = {0.5f, 0.5f});
  /// A white square of `side` pixels whose alpha is a function of the place, from -1 to 1 across it.
  static Sprite Painted(int side, float (*alphaAt)(Vec2 point));
  /// A white disc that fades towards its rim.
  static Sprite SoftDot();

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// In pixels.
  Vec2 Size() const { return rect.size; }
  /// The texel at a point of the sprite, which runs from (0, 0) at its bottom left to (1, 1) at its top right.
  Vec2 Texel(Vec2 point) const { return rect.position + Vec2(point.x, 1.f - point.y) * rect.size; }

  std::shared_ptr<const Texture> texture;
  /// In texels, from the texture's top left; `position` is the sprite's top left corner.
  Rect rect;
  /// From 0 to 1, from the bottom left.
  Vec2 pivot{0.5f, 0.5f};
  /// The edges that slicing leaves unstretched, in pixels: left, bottom, right, top.
  Vec4 border;
};
