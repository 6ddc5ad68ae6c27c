#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/action.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"

class Transform;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a running change. A tween begins with the next tween step, so settings can be chained on it; it goes on
/// while its target is inactive, and dies silently when the target or the owner of a callback is destroyed.
/// Every call is harmless on an empty or finished one.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// `count` is the number of runs; a yoyo's way back is a run.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Whether it ignores the time scale.
  Tween SetUnscaled(bool unscaled = true) const;
  /// The object that it dies with, and that `Tweens::Kill` finds it by.
  Tween SetTarget(Ref<const Object> target) const;

  /// Each replaces an earlier callback of its kind. `OnStart` comes after the delay.
  Tween OnStart(Action<> action) const;
  Tween OnComplete(Action<> action) const;

  /// Neither finished nor killed.
  bool IsActive() const;
  /// Active and not paused.
  bool IsPlaying() const;
  bool IsComplete() const;
  /// Whether the handle was ever given a tween.
  explicit operator bool() const { return _state != nullptr; }

  void Pause() const;
  void Play() const;
  /// With `complete` it first jumps to its end and calls back; an endless one just stops.
  void Kill(bool complete = false) const;

  /// Waits until it has finished or was killed.
  Wait operator co_await() const;

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> _state;
};

/// Tweens and calls on one time line. A tween that is added belongs to the sequence from then on.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;
  /// Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> action) const;
};

enum class RotateMode {
  /// Each angle takes the short way.
  Fast,
  /// Each angle runs from its reading to the value given, however far that is.
  FastBeyond360,
  /// The angles are added about the object's own axes.
  LocalAxisAdd,
};

enum class PathType { Linear, CatmullRom };

/// Unless stated, a tween runs on scaled time with `Ease::OutQuad`, from the value that it finds when it begins.
namespace Tweens {

/// The general form: `begin` runs once, when the tween begins, and returns what applies an eased progress.
Tween Custom(Ref<const Object> target, float duration, std::function<std::function<void(float)>()> begin);

/// Any property of `target`.
Tween To(Ref<const Object> target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween To(Ref<const Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween To(Ref<const Object> target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration);
/// A number between two given values.
Tween Value(Ref<const Object> target, float from, float to, float duration, std::function<void(float)> set);

Tween Move(Transform& target, Vec3 end, float duration);
Tween MoveX(Transform& target, float end, float duration);
Tween MoveY(Transform& target, float end, float duration);
Tween MoveZ(Transform& target, float end, float duration);
Tween LocalMove(Transform& target, Vec3 end, float duration);
Tween LocalMoveX(Transform& target, float end, float duration);
Tween LocalMoveY(Transform& target, float end, float duration);
Tween LocalMoveZ(Transform& target, float end, float duration);
Tween Rotate(Transform& target, Vec3 angles, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& target, Vec3 angles, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& target, Quat end, float duration);
Tween Scale(Transform& target, Vec3 end, float duration);
Tween Scale(Transform& target, float end, float duration);

/// Springs out by `punch` and settles back. `vibrato` is swings per second, at least two in all; `elasticity` is how
/// far it swings to the other side.
Tween PunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
/// Trembles about the local position, ever less, and ends on it.
Tween ShakePosition(Transform& target, float duration, float strength, int vibrato = 10, float randomness = 90.f);

struct PathOptions {
  PathType type = PathType::Linear;
  /// Pieces per stretch of a curved path.
  int resolution = 10;
  /// Above 0, the object faces the point that lies this share of the path ahead.
  float lookAhead = 0.f;
};
/// From where the object is through the world points, at an even speed.
Tween Path(Transform& target, std::vector<Vec3> points, float duration, PathOptions options = {});

/// Unlike other tweens it ignores the time scale unless told otherwise.
Tween DelayedCall(float delay, Action<> action, bool ignoreTimeScale = true);
/// Its own ease is linear.
Sequence NewSequence();

void Kill(Ref<const Object> target, bool complete = false);
void KillAll();
void PauseAll();
std::vector<Tween> PausedTweens();
/// Makes room for so many tweens at once. More are still accepted.
void SetCapacity(int tweens, int sequences);

/// For the frame.
void Step();

}  // namespace Tweens
