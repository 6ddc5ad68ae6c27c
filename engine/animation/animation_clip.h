#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

/// A value at a time, in seconds, and the ease by which it is reached from the key before.
template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

/// Keys in order of time. The first and the last hold outside them.
template <class T>
using Curve = std::vector<Keyframe<T>>;

float Sample(const Curve<float>& curve, float time);
Vec3 Sample(const Curve<Vec3>& curve, float time);

/// Keyed motion of the objects below an animated root, named by path ("" is the root).
///
/// Moves, turns and scales are relative to the pose that an object has without animation: offsets, added Euler angles
/// and factors. So clips on several layers add up, and a clip fits any model.
///
///     AnimationClip("hop", 0.4f).Move("Model", {{0, kZero}, {0.2f, kUp}, {0.4f, kZero}}).Call(0.4f, "Landed",
///     &Coin::Land)
struct AnimationClip {
  enum class Property { Position, Rotation, Scale };
  struct PoseTrack {
    std::string path;
    Property property;
    Curve<Vec3> curve;
  };
  struct ValueTrack {
    std::string path;
    Curve<float> curve;
    std::function<void(GameObject&, float)> set;
  };
  struct ClipEvent {
    float time;
    std::string functionName;
    std::function<void(GameObject& root)> call;
  };

  AnimationClip() = default;
  AnimationClip(std::string clipName, float seconds) : name(std::move(clipName)), length(seconds) {}

  AnimationClip& Looping();
  AnimationClip& Move(std::string path, Curve<Vec3> offsets);
  AnimationClip& Turn(std::string path, Curve<Vec3> angles);
  AnimationClip& Scale(std::string path, Curve<Vec3> factors);
  /// Drives any number, such as an opacity. It stays as the clip leaves it.
  AnimationClip& Drive(std::string path, Curve<float> values, std::function<void(GameObject&, float)> set);
  /// An event, raised once each time that playing passes it.
  AnimationClip& Call(float time, std::string functionName, std::function<void(GameObject& root)> call);

  /// An event that calls a method of a component on the root or above it.
  template <class T>
  AnimationClip& Call(float time, std::string functionName, void (T::*method)()) {
    return Call(time, std::move(functionName), [method](GameObject& root) { ((*root.GetInParent<T>()).*method)(); });
  }

  std::string name;
  float length = 0.f;
  bool loops = false;
  std::vector<PoseTrack> poseTracks;
  std::vector<ValueTrack> valueTracks;
  std::vector<ClipEvent> events;
};
