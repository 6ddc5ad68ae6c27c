/*
 * Builds the shared controller that lets a figure idle with its body and talk with its mouth at
 * once. Idling makes a state per idle on the body track, Talking makes one on the mouth track, and
 * both take their clips from Playing. Those clips write their own time into the skeleton's track,
 * so the controller sets the pace and the skeleton follows.
 */
#include "content/figures/speaker.h"

#include "content/figures/figures.h"

namespace Content::Figures {
namespace {

constexpr int kBodyTrack = 0;
constexpr int kMouthTrack = 1;

AnimationState& StateOf(GameObject& object) { return object.Get<SkeletonAnimation>()->state; }

/// A clip that keeps the figure's track on the animation of the same name, in step with itself.
AnimationClip Playing(const std::string& name, int track) {
  const SkeletonData::Animation* animation = Animal().FindAnimation(name);
  if (!animation) throw std::invalid_argument("The animals have no animation " + name);
  const float length = animation->duration;
  AnimationClip clip(name, length);
  // The curve has a slope of one, so the value passed on is the clip's time in seconds. The
  // callback holds a bare pointer to the animation, whose skeleton data must outlive the clip.
  clip.Drive("", {{0.f, 0.f}, {length, length, Ease::Linear}}, [animation, track](GameObject& object, float time) {
    AnimationState& state = StateOf(object);
    const TrackEntry* current = state.GetCurrent(track);
    // This also fills an empty track, which the next line relies on.
    if (!current || current->animation != animation) state.SetAnimation(track, animation->name, Playback::Loop);
    state.GetCurrent(track)->time = time;
  });
  return clip;
}

AnimatorController::Layer Idling(const std::vector<std::string>& idles, const std::function<void(Animator&)>& onExit) {
  AnimatorController::Layer layer;
  for (size_t index = 0; index < idles.size(); ++index) {
    layer.states.push_back({.name = idles[index], .clip = Playing(idles[index], kBodyTrack), .onExit = onExit});
    // With three idles, 1 leads from index 2 to 3 % 3 = 0, and 0 leads from index 0 to 2 % 3 = 2.
    // Adding size - 1 avoids taking one from an unsigned zero.
    for (const int direction : {0, 1}) {
      layer.transitions.push_back({
          .from = idles[index],
          .to = idles[(index + (direction == 1 ? 1 : idles.size() - 1)) % idles.size()],
          .when = [direction](
                      const Animator& animator) { return animator.GetInteger("NexAnimationDirection") == direction; },
          .atEnd = true,
      });
    }
  }
  return layer;
}

AnimatorController::Layer Talking() {
  AnimatorController::State talking{.name = "talk_only_mouth"};
  talking.clip = Playing(talking.name, kMouthTrack).Looping();
  // Nameless, it is not among the controller's clips, of which a speaker picks one for its body.
  talking.clip.name.clear();
  // Without this the mouth track would keep its talking entry after the state ends.
  talking.onExit = [](Animator& animator) { StateOf(animator.gameObject).SetEmptyAnimation(kMouthTrack); };
  return {.states = {{.name = "EmptyState"}, talking}};
}

}  // namespace

SharedController SpeakerController(const std::vector<std::string>& idles, std::function<void(Animator&)> onExit) {
  return std::make_shared<const AnimatorController>(AnimatorController{{Idling(idles, onExit), Talking()}});
}

}  // namespace Content::Figures
