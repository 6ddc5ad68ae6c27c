/*
 * Builds tweens for plain values and for transforms by handing `Custom` a target, a duration and a
 * setup function. The setup function reads the start value and returns an `Apply`, which writes
 * the value for a given progress. The start is therefore what the target has when the setup runs,
 * not when the tween is made. The public functions mostly pick a `Channel` and pass it to a helper
 * such as `Whole`, `Axis`, `Turn` or `Swing`.
 */
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Tweens {
namespace {

using Apply = std::function<void(float)>;

// Unclamped, since some eases overshoot; exact at the end.
template <class T>
T Between(T from, T to, float t) {
  // Progress may exceed 1: from 0 to 10, a `t` of 1.1 gives 11. At exactly 1 the formula could
  // miss `to` by rounding.
  return t == 1.f ? to : from + (to - from) * t;
}

Color Between(Color from, Color to, float t) { return t == 1.f ? to : Lerp(from, to, t); }

template <class T, class Get, class Set>
Tween Property(Ref<const Object> target, Get get, Set set, T end, float duration) {
  // The setup copies `set` into each `Apply` instead of giving it away, so it can run again and
  // read a new start value.
  return Custom(target, duration, [get = std::move(get), set = std::move(set), end]() -> Apply {
    return [set, from = T(get()), end](float t) { set(Between(from, end, t)); };
  });
}

/// One of a transform's vectors.
struct Channel {
  // Pointers to a matching getter and setter, so that one helper serves positions, angles and
  // scales alike.
  Vec3 (Transform::*get)() const;
  Transform& (Transform::*set)(Vec3);
};
constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};

/// `shape` turns the channel's first value into its value at each progress.
template <class Shape>
Tween Drive(Transform& transform, Channel channel, float duration, Shape shape) {
  return Custom(transform, duration, [target = Ref(transform), channel, shape]() -> Apply {
    // `shape` is called once, with the value read here; only the function that it returns runs at
    // each progress.
    return [target, channel, valueAt = shape(((*target).*channel.get)())](float t) {
      ((*target).*channel.set)(valueAt(t));
    };
  });
}

Tween Whole(Transform& target, Channel channel, Vec3 end, float duration) {
  return Drive(target, channel, duration,
               [end](Vec3 from) { return [from, end](float t) { return Between(from, end, t); }; });
}

Tween Axis(Transform& transform, Channel channel, int axis, float end, float duration) {
  const Ref<Transform> target = transform;
  const auto get = [=] { return ((*target).*channel.get)()[axis]; };
  const auto set = [=](float value) {
    // Reads the whole vector anew each time and changes one component, so `MoveX` and `MoveY` can
    // run on the same transform without undoing each other.
    Vec3 vector = ((*target).*channel.get)();
    vector[axis] = value;
    ((*target).*channel.set)(vector);
  };
  return Property(target, get, set, end, duration);
}

Tween Turn(Transform& transform, Channel channel, Vec3 angles, float duration, RotateMode mode) {
  if (mode == RotateMode::LocalAxisAdd) {
    return Custom(transform, duration, [target = Ref(transform), angles]() -> Apply {
      return [target, angles, from = target->LocalRotation()](float t) {
        // The angles are scaled before they become a rotation, so a turn of 360 passes through 180
        // at half progress instead of vanishing. This mode works on the local rotation whatever
        // the channel.
        target->SetLocalRotation(from * Euler(angles * t));
      };
    });
  }
  return Drive(transform, channel, duration, [angles, mode](Vec3 from) {
    Vec3 turn = angles - from;
    // The plain difference from 350 to 10 goes back by 340. `Fast` passes each axis through
    // `DeltaAngle` first.
    if (mode == RotateMode::Fast) turn = {DeltaAngle(0.f, turn.x), DeltaAngle(0.f, turn.y), DeltaAngle(0.f, turn.z)};
    // Ends on `angles` itself, since `from + turn` may be off by rounding or, with `Fast`, by
    // whole turns.
    return [from, turn, angles](float t) { return t == 1.f ? angles : from + turn * t; };
  });
}

/// Visits the offsets in turn, each leg longer than the one before, and the last offset is zero.
Tween Swing(Transform& target, Channel channel, std::vector<Vec3> offsets, float duration) {
  return Drive(target, channel, duration,
               [offsets = std::move(offsets)](Vec3 rest) {
                 return [rest, offsets](float t) {
                   const auto legs = static_cast<float>(offsets.size());
                   // The legs last 1, 2, 3 and so on, in units that sum to `legs * (legs + 1) /
                   // 2`. With 3 legs the sum is 6, so a `t` of 0.5 gives 3, which is where the
                   // third leg begins.
                   float left = t * legs * (legs + 1.f) / 2.f;
                   Vec3 from = kZero;
                   for (float leg = 1.f; const Vec3& to : offsets) {
                     // Each leg slows down towards its own offset, which is why the tween as a
                     // whole is set to linear.
                     if (left < leg) return rest + Between(from, to, Eased(Ease::OutQuad, left / leg));
                     left -= leg++;
                     from = to;
                   }
                   // Reached at the end, where `left` is no longer below the last leg, so the
                   // value returns exactly to rest.
                   return rest;
                 };
               })
      .SetEase(Ease::Linear);
}

int SwingCount(int vibrato, float duration) {
  // `vibrato` counts swings per second: 10 over half a second gives 5. At least 2 are needed, one
  // out and one back.
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

Tween Punch(Transform& target, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets(static_cast<std::size_t>(count));
  for (int swing = 0; swing < count - 1; ++swing) {
    // The swings fade and alternate in sign, with `elasticity` scaling those to the far side. With
    // 4 swings and an elasticity of 0.5, the factors are 1, -0.375, 0.5 and the final 0.
    const float strength = 1.f - static_cast<float>(swing) / static_cast<float>(count);
    offsets[static_cast<std::size_t>(swing)] = punch * strength * (swing % 2 == 0 ? 1.f : -Clamp01(elasticity));
  }
  return Swing(target, channel, std::move(offsets), duration);
}

// Puts a Catmull-Rom curve through all the points, with `resolution` pieces for each gap: 3 points
// at a resolution of 10 become 21. `points` must not be empty.
std::vector<Vec3> Curved(const std::vector<Vec3>& points, int resolution) {
  const auto last = std::ssize(points) - 1;
  const auto at = [&](std::ptrdiff_t index) {
    // The curve needs a neighbour on either side of a gap; at the ends, clamping uses the end
    // point itself again.
    return points[static_cast<std::size_t>(Clamp<std::ptrdiff_t>(index, 0, last))];
  };
  std::vector<Vec3> curve;
  for (std::ptrdiff_t index = 0; index < last; ++index) {
    const Vec3 a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
    for (int piece = 0; piece < resolution; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(resolution);
      curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  // The pieces stop short of the end of their gap, so the last point is added separately.
  curve.push_back(points.back());
  return curve;
}

// A line addressed by the share of its length, so equal steps of progress cover equal distances
// however unevenly the points are spaced. It needs at least one point.
class Polyline {
 public:
  explicit Polyline(std::vector<Vec3> points) : _points(std::move(points)) {
    for (std::size_t index = 1; index < _points.size(); ++index)
      _length += Distance(_points[index - 1], _points[index]);
  }

  Vec3 At(float share) const {
    float left = share * _length;
    for (std::size_t index = 1; index < _points.size() && share < 1.f; ++index) {
      const float leg = Distance(_points[index - 1], _points[index]);
      // With legs of 3 and 1, a share of 0.5 leaves 2 and lands two thirds along the first leg. A
      // leg of no length is never chosen, so nothing is divided by zero.
      if (left < leg) return Lerp(_points[index - 1], _points[index], left / leg);
      left -= leg;
    }
    return _points.back();
  }

 private:
  std::vector<Vec3> _points;
  float _length = 0.f;
};

}  // namespace

Tween To(Ref<const Object> target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration) {
  return Property(target, std::move(get), std::move(set), end, duration);
}

Tween To(Ref<const Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
  return Property(target, std::move(get), std::move(set), end, duration);
}

Tween To(Ref<const Object> target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration) {
  return Property(target, std::move(get), std::move(set), end, duration);
}

Tween Value(Ref<const Object> target, float from, float to, float duration, std::function<void(float)> set) {
  // A getter that returns a constant makes the start independent of the target.
  return Property(
      target, [from] { return from; }, std::move(set), to, duration);
}

Tween Move(Transform& target, Vec3 end, float duration) { return Whole(target, kPosition, end, duration); }
Tween MoveX(Transform& target, float end, float duration) { return Axis(target, kPosition, 0, end, duration); }
Tween MoveY(Transform& target, float end, float duration) { return Axis(target, kPosition, 1, end, duration); }
Tween MoveZ(Transform& target, float end, float duration) { return Axis(target, kPosition, 2, end, duration); }
Tween LocalMove(Transform& target, Vec3 end, float duration) { return Whole(target, kLocalPosition, end, duration); }
Tween LocalMoveX(Transform& target, float end, float duration) {
  return Axis(target, kLocalPosition, 0, end, duration);
}
Tween LocalMoveY(Transform& target, float end, float duration) {
  return Axis(target, kLocalPosition, 1, end, duration);
}
Tween LocalMoveZ(Transform& target, float end, float duration) {
  return Axis(target, kLocalPosition, 2, end, duration);
}
Tween Scale(Transform& target, Vec3 end, float duration) { return Whole(target, kScale, end, duration); }
Tween Scale(Transform& target, float end, float duration) { return Scale(target, Vec3(end), duration); }

Tween Rotate(Transform& target, Vec3 angles, float duration, RotateMode mode) {
  return Turn(target, kAngles, angles, duration, mode);
}

Tween LocalRotate(Transform& target, Vec3 angles, float duration, RotateMode mode) {
  return Turn(target, kLocalAngles, angles, duration, mode);
}

Tween Rotate(Transform& transform, Quat end, float duration) {
  return Custom(transform, duration, [target = Ref(transform), end]() -> Apply {
    // Blends the rotation as a whole, where `Turn` with a channel blends three separate angles.
    return [target, end, from = target->Rotation()](float t) { target->SetRotation(Slerp(from, end, t)); };
  });
}

Tween PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, kScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets(static_cast<std::size_t>(count));
  // The random numbers are drawn when the tween is made, so each run of the same tween shakes
  // alike.
  float roll = Random::Range(0.f, 360.f);
  for (int swing = 0; swing < count - 1; ++swing) {
    const float yaw = Random::Range(-randomness, randomness);
    // The reach shrinks with each swing: a strength of 2 over 4 swings gives 2, 1.5, 1 and the
    // final 0.
    const float reach = strength * (1.f - static_cast<float>(swing) / static_cast<float>(count));
    offsets[static_cast<std::size_t>(swing)] = Euler(0.f, yaw, roll) * kRight * reach;
    // Half a turn plus some scatter sends the next swing to roughly the opposite side. With a
    // `randomness` of 0 the shake stays on one line.
    roll += 180.f + Random::Range(-randomness, randomness);
  }
  return Swing(target, kLocalPosition, std::move(offsets), duration);
}

Tween Path(Transform& transform, std::vector<Vec3> points, float duration, PathOptions options) {
  return Custom(transform, duration, [target = Ref(transform), points = std::move(points), options]() -> Apply {
    std::vector<Vec3> way = points;
    // Starting from the object's own position avoids a jump, and it ensures that `Curved` and
    // `Polyline` get at least one point.
    if (way.empty() || !Approximately(way.front(), target->Position())) way.insert(way.begin(), target->Position());
    if (options.type == PathType::CatmullRom) way = Curved(way, options.resolution);
    return [target, line = Polyline(std::move(way)), ahead = options.lookAhead](float t) {
      target->SetPosition(line.At(t));
      if (ahead <= 0.f) return;
      // The stretch that gives the direction keeps its length near the end: at a `t` of 0.95 with
      // `ahead` at 0.1, it runs from 0.9 to 1.
      const float front = std::min(1.f, t + ahead);
      // `LookAt` takes a point, so the direction is added to the position that was just set.
      target->LookAt(target->Position() + Normalized(line.At(front) - line.At(front - ahead)));
    };
  });
}

}  // namespace Tweens
