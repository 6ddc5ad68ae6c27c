/*
 * Samples keyed curves and fills animation clips. The clip's methods only append tracks and events
 * or set a flag, and return the clip for chaining; playing it is left to the animator.
 */
#include "engine/animation/animation_clip.h"

namespace {

template <class T>
T SampleCurve(const Curve<T>& curve, float time) {
  if (curve.empty()) return T{};
  // Finds the first key strictly later than the time, which needs keys in order. Where two keys
  // share a time, the later one in the list wins from that moment, and the interpolation below
  // never spans zero seconds.
  const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe<T>::time);
  if (next == curve.begin()) return next->value;
  const Keyframe<T>& last = *std::prev(next);
  if (next == curve.end()) return last.value;
  // The ease belongs to the key being approached. Between keys at 0.2 and 0.4, time 0.3 gives 0.5
  // before easing.
  return last.value + (next->value - last.value) * Eased(next->ease, InverseLerp(last.time, next->time, time));
}

}  // namespace

float Sample(const Curve<float>& curve, float time) { return SampleCurve(curve, time); }
Vec3 Sample(const Curve<Vec3>& curve, float time) { return SampleCurve(curve, time); }

AnimationClip& AnimationClip::Looping() {
  loops = true;
  return *this;
}

AnimationClip& AnimationClip::Move(std::string path, Curve<Vec3> offsets) {
  poseTracks.push_back({std::move(path), Property::Position, std::move(offsets)});
  return *this;
}

AnimationClip& AnimationClip::Turn(std::string path, Curve<Vec3> angles) {
  poseTracks.push_back({std::move(path), Property::Rotation, std::move(angles)});
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, Curve<Vec3> factors) {
  poseTracks.push_back({std::move(path), Property::Scale, std::move(factors)});
  return *this;
}

AnimationClip& AnimationClip::Drive(std::string path, Curve<float> values,
                                    std::function<void(GameObject&, float)> set) {
  valueTracks.push_back({std::move(path), std::move(values), std::move(set)});
  return *this;
}

AnimationClip& AnimationClip::Call(float time, std::string functionName, std::function<void(GameObject&)> call) {
  events.push_back({time, std::move(functionName), std::move(call)});
  return *this;
}
