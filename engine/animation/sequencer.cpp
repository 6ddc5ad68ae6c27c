/*
 * Builds timelines out of playables and runs them against a clock. `Play` has each clip's asset
 * make a playable and wraps it in a `Performance`; `Animate` moves the time on, and `Evaluate`
 * hands it to the performances, which turn it into clip time and weight. `Stop` ends them in
 * reverse order, and reaching the timeline's end goes through it too. The builder methods store a
 * prototype, so that every playing starts from a fresh copy.
 */
#include "engine/animation/sequencer.h"

#include "engine/animation/poser.h"

namespace {

/// An asset whose playables are copies of a prototype.
template <class Kind>
class PrototypeAsset final : public ClipAsset {
 public:
  explicit PrototypeAsset(Kind prototype) : _prototype(std::move(prototype)) {}
  // The prototype itself is never played, so progress such as `Animation::_reached` starts anew
  // with each copy.
  std::unique_ptr<Playable> CreatePlayable(Director&) override { return std::make_unique<Kind>(_prototype); }

 private:
  Kind _prototype;
};

// Gives each clip a track of its own. A cue has `end` equal to `start` and so lasts 1e-4 seconds.
template <class Kind>
Timeline& AddClip(Timeline& timeline, Kind prototype, float start, float end) {
  // A duration of 0 would mean the asset's.
  constexpr float kShortest = 1e-4f;
  const auto track = std::make_shared<Track>();
  track->clips.push_back({.asset = std::make_shared<PrototypeAsset<Kind>>(std::move(prototype)),
                          .start = start,
                          .duration = std::max(kShortest, end - start)});
  return timeline.Add(track);
}

class Animation final : public Playable {
 public:
  Animation(Transform& root, AnimationClip clip) : _poser(root), _clip(std::move(clip)) {}

  void OnFrame(float time, float weight) override {
    const float clipTime = _clip.loops ? Repeat(time, _clip.length) : time;
    _poser.Add(_clip, clipTime, weight);
    _poser.Apply();
    _poser.Drive(_clip, clipTime);
    // Events take the unwrapped time, because `RaiseEvents` counts the loops itself. `_reached`
    // begins at -1 so that an event at 0 still lies ahead on a first frame at 0.
    _poser.RaiseEvents(_clip, std::exchange(_reached, time), time);
  }
  // Nothing has been added since the last frame's `Apply`, so this one puts the rest pose back.
  void OnTimelineStop() override { _poser.Apply(); }

 private:
  Poser _poser;
  AnimationClip _clip;
  float _reached = -1.f;
};

class CameraMove final : public Playable {
 public:
  CameraMove(Ref<Transform> camera, float seconds, Timeline::View first, Timeline::View last, Ease ease)
      : _camera(camera), _seconds(seconds), _first(first), _last(last), _ease(ease) {}

  void OnFrame(float time, float) override {
    const float share = Eased(_ease, InverseLerp(0.f, _seconds, time));
    const Vec3 from = Lerp(_first.from, _last.from, share);
    // The rotation is worked out from the two moving points rather than blended between two
    // rotations, so the camera keeps facing the point that glides from `first.at` to `last.at`.
    _camera->SetLocalPosition(from).SetLocalRotation(LookRotation(Lerp(_first.at, _last.at, share) - from));
  }

 private:
  Ref<Transform> _camera;
  float _seconds;
  Timeline::View _first;
  Timeline::View _last;
  Ease _ease;
};

class Call final : public Playable {
 public:
  explicit Call(Action<> action) : _action(std::move(action)) {}
  void OnPlay() override { _action(); }

 private:
  Action<> _action;
};

}  // namespace

Timeline& Timeline::Animate(Ref<GameObject> root, AnimationClip clip, float start) {
  // A looping clip has no end of its own and runs to the timeline's duration as it stands now; a
  // later change to `duration` does not move this end.
  const float end = clip.loops ? duration : start + clip.length;
  return AddClip(*this, Animation(root->transform, std::move(clip)), start, end);
}

Timeline& Timeline::Shot(Ref<Transform> camera, float start, float end, View first, View last, Ease ease) {
  return AddClip(*this, CameraMove(camera, end - start, first, last, ease), start, end);
}

Timeline& Timeline::Cue(float time, Action<> action) { return AddClip(*this, Call(std::move(action)), time, time); }

Timeline& Timeline::Add(std::shared_ptr<Track> track) {
  tracks.push_back(std::move(track));
  return *this;
}

/// One clip during one playing.
struct Director::Performance {
  enum class Phase { Waiting, Playing, Over };

  // Goes from waiting to playing to over, and never back within one playing. A clip that a long
  // frame jumps right across still gets `OnPlay`, one `OnFrame` at its end and `OnStop`.
  void Evaluate(float time) {
    if (phase == Phase::Over || time < clip.start) return;
    if (std::exchange(phase, Phase::Playing) == Phase::Waiting) playable->OnPlay();
    // `OnPlay` may have stopped the director, which puts this performance in `Over`; it must then
    // get no frame.
    if (phase != Phase::Playing) return;
    // Held at the duration, so that the last frame falls exactly on the clip's end.
    const float into = std::min(time - clip.start, duration);
    const float rise = clip.blendIn > 0.f ? Clamp01(into / clip.blendIn) : 1.f;
    // With a duration of 4 and a `blendOut` of 2, `into` at 3 gives (4 - 3) / 2 = 0.5.
    const float fall = clip.blendOut > 0.f ? Clamp01((duration - into) / clip.blendOut) : 1.f;
    playable->OnFrame(clip.clipIn + into * clip.speed, rise * fall);
    if (into >= duration) End();
  }

  void End() {
    // `OnStop` is called only if `OnPlay` was, and once at most.
    if (std::exchange(phase, Phase::Over) == Phase::Playing) playable->OnStop();
  }

  // Refers into the director's own timeline, so a track's `clips` must not change while it plays.
  const TimelineClip& clip;
  std::unique_ptr<Playable> playable;
  float duration;
  Phase phase = Phase::Waiting;
};

Director::Director(Timeline timeline) : _timeline(std::move(timeline)) {
  for (const auto& track : _timeline.tracks) track->OnEnable(_timeline);
}

void Director::Play() {
  Stop();
  if (!gameObject.ActiveInHierarchy()) return;
  for (const auto& track : _timeline.tracks) {
    for (const TimelineClip& clip : track->clips) {
      std::unique_ptr<Playable> playable = clip.asset ? clip.asset->CreatePlayable(*this) : nullptr;
      if (!playable) continue;
      const float duration = clip.duration > 0.f ? clip.duration : static_cast<float>(clip.asset->Duration());
      _performances.push_back(std::make_shared<Performance>(clip, std::move(playable), duration));
    }
  }
  // In order of time, so that a clip hands over to the next within one frame.
  std::ranges::stable_sort(_performances, {}, [](const auto& performance) { return performance->clip.start; });
  _time = 0.f;
  _isPlaying = true;
  Evaluate();
}

void Director::Stop() {
  // The flag and the list are cleared before any callback runs. A callback that calls `Stop`
  // therefore returns at once, and one that calls `Play` fills a new list that this loop does not
  // touch.
  if (!std::exchange(_isPlaying, false)) return;
  // Last first, so that each animation finds the pose that it left.
  const auto performances = std::exchange(_performances, {});
  for (auto performance = performances.rbegin(); performance != performances.rend(); ++performance) {
    Guarded(typeid(Director), [&] {
      (*performance)->End();
      (*performance)->playable->OnTimelineStop();
    });
  }
}

void Director::Animate() {
  if (!_isPlaying) return;
  _time = std::min(_timeline.duration, _time + (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()));
  Evaluate();
  // `_time` is read afresh: a cue that called `Play` has set it back to 0, and the new playing
  // goes on.
  if (_time >= _timeline.duration) Stop();
}

void Director::Evaluate() {
  // Over a copy, and each guarded: a cue may stop the director, and a broken clip must not keep it from ending.
  for (const auto& performance : std::vector(_performances)) {
    // The copied pointer keeps a performance alive after `Stop` has emptied the list; by then it
    // is over and ignores the call.
    Guarded(typeid(Director), [&] { performance->Evaluate(_time); });
  }
}
