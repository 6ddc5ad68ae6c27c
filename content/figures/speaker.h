#pragma once

#include <functional>

#include "engine/animation/animator.h"

namespace Content::Figures {

/// For an animator on an animal's own object, as the menu's speakers have.
///
/// Layer 0 idles through the `idles`, names of the animal's animations: at the end of each, `onExit` runs and the
/// integer "NexAnimationDirection" picks the next (1) or the one before (0). Layer 1 has "EmptyState" and
/// "talk_only_mouth".
SharedController SpeakerController(const std::vector<std::string>& idles, std::function<void(Animator&)> onExit);

}  // namespace Content::Figures
