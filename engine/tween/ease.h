#pragma once

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// Exactly 0 at or before the start, and exactly 1 at or after the end.
float Eased(Ease ease, float progress);
