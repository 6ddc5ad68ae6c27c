#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/figures/pose.h"
#include "engine/animation/skeleton_state.h"

namespace Content::Figures {

/// An animation written as the pose for each `phase`, which runs from 0 to 1 over a round.
struct Clip {
  std::string name;
  float roundSeconds = 1.f;
  std::function<Pose(float phase)> pose;
  /// Short cycles are recorded several times over, to leave room for a blink.
  int rounds = 1;
  Playback playback = Playback::Loop;
  bool blinks = true;
};

std::vector<Clip> TownClips();
std::vector<Clip> SpeechClips();
std::vector<Clip> TaxiClips();
std::vector<Clip> RescueClips();
std::vector<Clip> PoliceClips();
std::vector<Clip> ActingClips();

/// Gives the bare skeleton every animation, and makes standing at ease its set-up pose.
void AddAnimations(SkeletonData& animal);

}  // namespace Content::Figures
