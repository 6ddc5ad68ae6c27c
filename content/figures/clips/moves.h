#pragma once

#include <cmath>

#include "content/figures/clips/clip.h"

/// The movements that clips are put together from. Each takes the phase of a round, from 0 to 1, and loops.
namespace Content::Figures {

/// Swings between -1 and 1 so many times a round, `lag` of a swing late.
inline float Swing(float phase, float times = 1.f, float lag = 0.f) {
  return std::sin(2.f * kPi * (phase * times - lag));
}

/// Rises from 0 to 1 and lands again so many times a round, like a ball.
inline float Bounce(float phase, float times = 1.f) { return std::abs(std::sin(kPi * phase * times)); }

inline constexpr Arm kOnHip{60.f, -92.f};
inline constexpr Arm kRaised{92.f, 50.f, "open", 1.2f};

/// Adds breath, a little sway and a swishing tail, so that no pose stands frozen.
Pose Alive(Pose pose, float phase, float breaths = 1.f);

/// Two steps; `vigour` 1 is a stroll.
Pose Walk(float phase, float vigour = 1.f);
/// Two strides.
Pose Run(float phase);
/// One jump from `pose`: crouch, stretch, hang, land.
Pose Hop(Pose pose, float phase, float height);

/// A raised arm that waves so many times a round.
Arm Waving(float phase, float times);
/// Puts the luggage in the near paw, whose arm then hardly swings.
Pose Holding(Pose pose, std::string_view luggage);
/// Moves the mouth through so many syllables a round.
Pose Speaking(Pose pose, float phase, int syllables);

}  // namespace Content::Figures
