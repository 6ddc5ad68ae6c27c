/*
 * The choices for one preview picture, with their defaults and the help text; Parse fills them,
 * and Preview and SetStage read them.
 */
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/quality.h"

// The defaults are written out here as well as in the fields of Options, so a change to one needs
// the other.
inline constexpr char kUsage[] = R"(usage: preview SUBJECT OUT.png [options]
  --from X,Y,Z   where the camera stands
  --at X,Y,Z     what it looks at
  --turn DEGREES walks the automatic camera round the subject, or turns what
                 carries the subject's own camera
  --fov DEGREES  its vertical field of view
  --floor        puts a lawn under the subject
  --night        moonlight, with the windows lit
  --seconds S    how long the scene runs first
  --size WxH     1280x720 unless given
  --quality N    0, 1 (unless given) or 2, which is anti-aliased
  --time         also draws it many times and prints the median time)";

struct Options {
  /// Throws `std::invalid_argument`.
  static Options Parse(std::span<char* const> arguments);

  std::string subject;
  std::string output;
  // While these three are empty, AimCamera uses the subject's own camera or works out a view from
  // the bounds.
  std::optional<Vec3> from;
  std::optional<Vec3> at;
  std::optional<float> fieldOfView;
  // 0 also means that a subject's own camera is left as it is.
  float turn = 0.f;
  float seconds = 0.f;
  int width = 1280;
  int height = 720;
  int quality = Quality::kMiddle;
  bool floor = false;
  bool night = false;
  bool time = false;
};
