/*
 * Turns colour channels into bytes, clamped and rounded to the nearest: 0.5 gives 127.5 + 0.5 =
 * 128.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/color.h"

/// From 0..1 to 0..255.
constexpr std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255.f + 0.5f); }

constexpr std::array<std::uint8_t, 4> ToBytes(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}
