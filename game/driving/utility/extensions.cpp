/*
 * Answers questions about animation clips and about where a point lies relative to a transform or
 * the main camera. The direction tests rest on signs of dot and cross products, and
 * FrontZoneContainsTester combines them into a box test.
 */
#include "game/driving/utility/extensions.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Extensions {

void KillIfPlaying(const Tween& tween, bool complete) {
  if (tween.IsActive()) tween.Kill(complete);
}

const AnimationClip* GetClip(const Animator& animator, std::string_view clipName) {
  // An animator without a controller also gives null.
  return animator.Controller() ? animator.Controller()->FindClip(clipName) : nullptr;
}

float GetTimeBetweenAnimationEvents(const AnimationClip& animationClip, std::string_view eventAFuncName,
                                    std::string_view eventBFuncName) {
  const auto& events = animationClip.events;
  if (events.size() < 2) {
    Log::Warning("There are not enough events in {} for determining the time interval.", animationClip.name);
    return 0.f;
  }
  const auto timeOf = [&events](std::string_view name) -> std::optional<float> {
    // The first event of that name counts if there are several.
    const auto found = std::ranges::find(events, name, &AnimationClip::ClipEvent::functionName);
    if (found != events.end()) return found->time;
    Log::Warning("There is no event with {} functionName.", name);
    return std::nullopt;
  };
  const std::optional<float> first = timeOf(eventAFuncName);
  const std::optional<float> second = timeOf(eventBFuncName);
  // The order of the events does not matter: times 0.4 and 1.1 give 0.7 either way.
  return first && second ? std::abs(*first - *second) : 0.f;
}

bool FrontTest(const Transform& current, Vec3 other) {
  // Turned frames leave rounding noise on a point that is exactly abeam.
  constexpr float kNoise = 1e-7f;
  // Normalizing makes the tolerance one of angle, the same for near and far points.
  return Dot(current.Forward(), Normalized(other - current.Position())) >= -kNoise;
}

float TestLeftOrRigtDir(const Transform& current, Vec3 targ) {
  const float side = Dot(Cross(current.Forward(), targ - current.Position()), current.Up());
  // Zero is handled apart, so the answer does not depend on what Sign returns for it.
  return side == 0.f ? 0.f : Sign(side);
}

bool IsVisible(const Transform& trans) {
  const Vec3 point = Camera::Main()->WorldToViewportPoint(trans.Position());
  // A point behind the camera can still have x and y between 0 and 1, so z is tested too.
  return point.x > 0.f && point.x < 1.f && point.y > 0.f && point.y < 1.f && point.z > 0.f;
}

// A count of 3 gives 2, 1, 0; zero or less gives an empty list.
std::vector<int> EList::ToListOfIndexes(int count) {
  std::vector<int> indexes;
  while (count > 0) indexes.push_back(--count);
  return indexes;
}

}  // namespace Extensions
