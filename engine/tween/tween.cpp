/*
 * Turns elapsed time into a count of finished runs and an eased progress, and applies that to a
 * target or to the parts of a sequence. `Step` adds the frame's delta to the tweens in the shared
 * `running` list and seeks them; a sequence's `Show` seeks its parts in turn, so parts need no
 * clock of their own. Handles share their state with that list. Killing or finishing just sets a
 * flag, and the sweep at the end of `Step` drops the state and releases its callbacks.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/time/time.h"

namespace {
// Absorbs rounding in summed frame times: with a duration of 2, a time of 1.999999 already counts
// as one finished run.
constexpr double kEndSlack = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

/// A tween is a function of the time since it was made. A sequence is one whose runs seek its parts.
struct TweenState {
  struct Part {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  double Length() const { return delay + (loops < 0 ? kForever : duration * loops); }

  bool IsOrphaned() const { return (hasTarget && !target) || onStart.IsOrphaned() || onComplete.IsOrphaned(); }

  /// Callbacks may kill the tween at any point, so each is followed by a look at `isKilled`.
  void Seek(double time) {
    // A destroyed target or callback owner kills the tween here, before any of its functions can
    // run.
    if (IsOrphaned()) isKilled = true;
    if (isKilled || time < delay - kEndSlack) return;
    if (!std::exchange(hasBegun, true)) {
      if (begin) apply = begin();
      onStart();
    }

    isAtStart = false;
    time = std::max(0.0, time - delay);
    // With a duration of 2 and 3 loops, a time of 4.5 after the delay gives 2 finished runs and a
    // progress of 0.25 in the third. A zero duration would divide by zero, so each seek counts as
    // one more run instead.
    const double passed = duration > 0.0 ? std::floor(time / duration * (1.0 + kEndSlack)) : runsDone + 1.0;
    const bool isOver = loops >= 0 && (passed >= loops || duration <= 0.0);
    const double runsDue = isOver ? loops : passed;
    // A jump over many runs, such as completing a long loop, plays only the last of them.
    runsDone = std::max(runsDone, runsDue - 2.0);
    // Each run due is shown at its end before the next begins. Completing 10 loops from the start
    // shows the ends of runs 8 and 9, counted from 0, so a yoyo still goes out before it comes
    // back.
    while (runsDone < runsDue && !isKilled) {
      Show(1.f);
      runsDone += 1.0;
      // Parts are reset between runs but not after the last one, so a finished sequence leaves
      // them complete.
      if (loopType == LoopType::Restart && (!isOver || runsDone < runsDue)) RewindParts();
    }
    if (!isOver && !isKilled && duration > 0.0) Show(static_cast<float>(time / duration - runsDone));
    // The flag is set before the call, so a `Kill` from inside the callback finds the tween
    // inactive and does nothing.
    if (isOver && !isKilled && !std::exchange(isComplete, true)) onComplete();
  }

  void Show(float progress) {
    // Odd runs of a yoyo go backwards: a progress of 0.25 in run 1 is eased as 0.75.
    const bool isWayBack = loopType == LoopType::Yoyo && std::fmod(runsDone, 2.0) == 1.0;
    const float eased = Eased(ease, isWayBack ? 1.f - progress : progress);
    if (apply) apply(eased);
    const double time = eased * duration;
    // The index and the copied part stay valid if a callback adds parts and the vector
    // reallocates.
    for (std::size_t index = 0; index < parts.size() && !isKilled; ++index) {
      const Part part = parts[isWayBack ? parts.size() - 1 - index : index];
      if (isWayBack) {
        part.tween->SeekBack(time - part.start);
      } else if (!part.tween->isComplete) {
        // At the end of a run a finite part is sent to its exact length, so rounding or the
        // sequence's ease cannot leave it short of completion.
        part.tween->Seek(progress == 1.f && part.tween->loops >= 0 ? part.tween->Length() : time - part.start);
      }
    }
  }

  /// Undoes a part of a sequence on its way back, without calling back.
  void SeekBack(double time) {
    // Skips a part that the way back has not reached yet, and one that already shows its start, so
    // an untouched part does not keep writing to its target.
    if (isKilled || !hasBegun || IsOrphaned() || time >= Length() || (!isComplete && isAtStart)) return;
    time = std::max(0.0, time - delay);
    isComplete = false;
    isAtStart = time == 0.0;
    runsDone = duration > 0.0 ? std::floor(time / duration) : 0.0;
    Show(duration > 0.0 ? static_cast<float>(time / duration - runsDone) : 0.f);
  }

  // `hasBegun` stays set, so `begin` and `onStart` do not run again and `apply` keeps the start
  // values it captured. `onComplete` can be raised again in the next run.
  void RewindParts() {
    for (const Part& part : parts) {
      part.tween->runsDone = 0.0;
      part.tween->isComplete = false;
      part.tween->RewindParts();
    }
  }

  /// Lets go of the callbacks, which may hold the tween's own handle.
  void Release() {
    // Parts are killed too, so handles to them that are held elsewhere become inactive along with
    // the sequence.
    for (const Part& part : std::exchange(parts, {})) {
      part.tween->isKilled = true;
      part.tween->Release();
    }
    begin = {};
    apply = {};
    onStart = onComplete = {};
  }

  bool IsActive() const { return !isKilled && !isComplete; }

  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  // Sorted by start; parts with equal starts keep the order in which they were added.
  std::vector<Part> parts;
  Action<> onStart, onComplete;
  Ref<const Object> target;
  double duration = 0.0;
  double delay = 0.0;
  // Counts the delay as well. `Step` advances it for tweens that are not parts.
  double elapsed = 0.0;
  double runsDone = 0.0;
  // Where `Join` places the next part; `Append` first moves it to the current end.
  double lastPartStart = 0.0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  // Tells a tween that was given no target from one whose target has been destroyed.
  bool hasTarget = false;
  bool isUnscaled = false;
  bool isPaused = false;
  bool isPart = false;
  bool hasBegun = false;
  bool isAtStart = false;
  bool isComplete = false;
  bool isKilled = false;
};

namespace {

// Oldest first, so that of two tweens on one property the later writes last.
auto& running = *new std::vector<std::shared_ptr<TweenState>>;

// The tween is listed at once, so it runs even if the caller drops the handle. A negative duration
// becomes 0.
std::shared_ptr<TweenState> NewTween(float duration) {
  const auto state = running.emplace_back(std::make_shared<TweenState>());
  state->duration = std::max(0.f, duration);
  return state;
}

// An exception from a callback or a part kills the tween being sought, a whole sequence included,
// and the caller carries on with the others.
void SeekGuarded(TweenState& tween, double time) {
  try {
    tween.Seek(time);
  } catch (...) {
    LogCurrentException(typeid(Tween));
    tween.isKilled = true;
  }
}

template <class Change>
Tween Changed(const std::shared_ptr<TweenState>& state, Change change) {
  if (state && state->IsActive()) change(*state);
  return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  return Changed(_state, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Changed(_state, [&](TweenState& state) { state.delay = std::max(0.f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Changed(_state, [&](TweenState& state) {
    state.loops = count == 0 ? 1 : count;
    state.loopType = type;
  });
}

Tween Tween::SetUnscaled(bool unscaled) const {
  return Changed(_state, [&](TweenState& state) { state.isUnscaled = unscaled; });
}

Tween Tween::SetTarget(Ref<const Object> target) const {
  return Changed(_state, [&](TweenState& state) {
    state.target = target;
    state.hasTarget = target.Id() != ObjectId{};
  });
}

Tween Tween::OnStart(Action<> action) const {
  return Changed(_state, [&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnComplete(Action<> action) const {
  return Changed(_state, [&](TweenState& state) { state.onComplete = std::move(action); });
}

// Checks for orphans itself, since `isKilled` is not set for them until the next seek or sweep.
bool Tween::IsActive() const { return _state && _state->IsActive() && !_state->IsOrphaned(); }
bool Tween::IsPlaying() const { return IsActive() && !_state->isPaused; }
bool Tween::IsComplete() const { return _state && _state->isComplete; }

void Tween::Pause() const {
  if (_state) _state->isPaused = true;
}

void Tween::Play() const {
  if (_state) _state->isPaused = false;
}

void Tween::Kill(bool complete) const {
  if (!IsActive()) return;
  const auto state = _state;  // The callback may assign to this handle.
  // The length includes the delay and all loops: a delay of 1 and 3 loops of 2 seconds seek to 7.
  // An endless tween has no end to seek to.
  if (complete && state->loops >= 0) SeekGuarded(*state, state->Length());
  state->isKilled = true;
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence Sequence::Append(const Tween& tween) const {
  // After a 2-second tween and a 3-second one joined to it, the next appended part starts at 3.
  if (_state) _state->lastPartStart = _state->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  if (!IsActive() || !tween.IsActive()) return *this;
  TweenState& part = *tween._state;
  part.isPart = true;
  // A sequence needs a finite duration to compute its progress, so an endless part gets a very
  // large loop count instead.
  if (part.loops < 0) part.loops = std::numeric_limits<int>::max();
  const double start = _state->lastPartStart;
  _state->parts.insert(std::ranges::upper_bound(_state->parts, start, {}, &TweenState::Part::start),
                       {start, tween._state});
  // The part's length is read once, here. Changing its delay or loops afterwards does not move the
  // sequence's end.
  _state->duration = std::max(_state->duration, start + part.Length());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Tween(NewTween(seconds))); }
Sequence Sequence::AppendCallback(Action<> action) const { return Append(Tweens::DelayedCall(0.f, std::move(action))); }

namespace Tweens {

Tween Custom(Ref<const Object> target, float duration, std::function<std::function<void(float)>()> begin) {
  const auto state = NewTween(duration);
  state->begin = std::move(begin);
  return Tween(state).SetTarget(target);
}

// The wait is the tween's duration, not its delay setting, so `OnStart` would fire at its first
// step and `action` at its end.
Tween DelayedCall(float delay, Action<> action, bool ignoreTimeScale) {
  return Tween(NewTween(delay)).SetUnscaled(ignoreTimeScale).OnComplete(std::move(action));
}

Sequence NewSequence() {
  const Sequence sequence(NewTween(0.f));
  sequence.SetEase(Ease::Linear);
  return sequence;
}

void Kill(Ref<const Object> target, bool complete) {
  if (!target) return;
  // Iterates over a copy, because completing a tween runs callbacks that may add to `running`.
  // Parts are left to their sequence.
  for (const auto& state : std::vector(running)) {
    if (state->target == target && !state->isPart) Tween(state).Kill(complete);
  }
}

void KillAll() {
  for (const auto& state : running) state->isKilled = true;
}

void PauseAll() {
  // `Seek` ignores a part's pause flag, so parts joined since the last step are left unpaused and
  // `PausedTweens` does not list them.
  for (const auto& state : running) state->isPaused = !state->isPart;
}

std::vector<Tween> PausedTweens() {
  std::vector<Tween> paused;
  for (const auto& state : running) {
    if (state->isPaused && state->IsActive()) paused.emplace_back(state);
  }
  return paused;
}

void SetCapacity(int tweens, int sequences) { running.reserve(static_cast<std::size_t>(tweens + sequences)); }

void Step() {
  // Tweens made by the callbacks begin in the next frame.
  for (std::size_t index = 0, count = running.size(); index < count; ++index) {
    // Refers to the state itself and not to the list's slot, so it survives a callback that makes
    // the list grow.
    TweenState& tween = *running[index];
    if (tween.isPart || tween.isPaused || !tween.IsActive()) continue;
    tween.elapsed += tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    SeekGuarded(tween, tween.elapsed);
  }
  // Removal waits until all seeks are done, so the indices above stay valid. Parts leave the list
  // without being released, as their sequence now holds them.
  std::erase_if(running, [](const std::shared_ptr<TweenState>& tween) {
    if (tween->isPart) return true;
    if (tween->IsOrphaned()) tween->isKilled = true;
    if (tween->IsActive()) return false;
    tween->Release();
    return true;
  });
}

}  // namespace Tweens
