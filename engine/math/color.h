/*
 * Defines a colour as four floats, with helpers to tint and blend and a few named constants; no
 * operation clamps a component.
 */
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

/// A colour as it is shown (sRGB), each component from 0 to 1, with straight alpha.
struct Color {
  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
    // 0xFF8000 gives red 255 / 255 = 1, green 128 / 255, about 0.5, and blue 0; bits above the
    // lowest 24 are ignored.
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255.f, static_cast<float>(rgb >> 8 & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above; the alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  // White changes nothing, and the alphas multiply too.
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;

  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  // Opaque unless told otherwise, so three components are enough.
  float a = 1.f;
};

// The float version clamps `t`. Colour and alpha move together: halfway from `kClear` to `kWhite`
// is half-transparent grey.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

namespace Colors {
inline constexpr Color kClear{0.f, 0.f, 0.f, 0.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kWhite{1.f, 1.f, 1.f};
inline constexpr Color kRed{1.f, 0.f, 0.f};
inline constexpr Color kGreen{0.f, 1.f, 0.f};
inline constexpr Color kBlue{0.f, 0.f, 1.f};
inline constexpr Color kYellow{1.f, 0.92f, 0.02f};
}  // namespace Colors
