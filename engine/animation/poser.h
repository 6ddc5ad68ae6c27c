#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

/// Lays clips over the objects below a root. It remembers each object's pose without animation, and takes a pose that
/// other code has set in the meantime as the new one.
class Poser {
 public:
  explicit Poser(Transform& root) : _root(root) {}

  /// Adds a clip's moves, turns and scales to the next `Apply`.
  void Add(const AnimationClip& clip, float time, float weight);
  /// Writes what was added since the last call. With nothing added it puts everything back.
  void Apply();

  /// Sets the clip's other values at once.
  void Drive(const AnimationClip& clip, float time);
  /// Raises the events after `from`, up to and including `to`, in seconds since the clip began.
  void RaiseEvents(const AnimationClip& clip, float from, float to);

 private:
  /// One property of one object.
  template <class T>
  struct Channel {
    Vec3 sum = kZero;
    bool isPosed = false;
    T rest;
    T written;
  };
  struct Target {
    std::string path;
    Ref<Transform> transform;
    Channel<Vec3> position;
    Channel<Quat> rotation;
    Channel<Vec3> scale;
  };

  Target& Find(const std::string& path);

  Ref<Transform> _root;
  std::vector<Target> _targets;
};
