/*
 * Plays a controller's states, one current state per layer, with an optional fade from the state
 * before. On each Animate a layer first takes at most one transition, then advances its playheads
 * and raises the clip's events; once all layers are done, the poser blends their clips into a
 * pose. Events, exit callbacks and value setters run foreign code in the middle of this, which is
 * why controllers and playheads are copied before such calls.
 */
#include "engine/animation/animator.h"

#include "engine/animation/poser.h"

namespace {

// So that an event at the very time where a state begins is raised.
constexpr float kJustBefore = 1e-4f;

// Playheads run on past the end, and only this wraps or holds them: at 2.0 a clip of 0.9 s is
// sampled at 0.2 if it loops and at 0.9 if not. A loop of zero length takes the second path, as it
// cannot be wrapped.
float ClipTime(const AnimationClip& clip, float time) {
  return clip.loops && clip.length > 0.f ? Repeat(time, clip.length) : std::min(time, clip.length);
}

}  // namespace

// The pointers lead into the controller's own states, so they are valid only while it lives and
// its layers stay unchanged.
std::vector<const AnimationClip*> AnimatorController::Clips() const {
  std::vector<const AnimationClip*> clips;
  for (const Layer& layer : layers) {
    for (const State& state : layer.states) {
      if (!state.clip.name.empty()) clips.push_back(&state.clip);
    }
  }
  return clips;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  const std::vector<const AnimationClip*> clips = Clips();
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : *found;
}

Animator::Animator(SharedController controller)
    : _controller(std::move(controller)), _poser(std::make_unique<Poser>(transform)) {
  Rewind();
}

Animator::~Animator() = default;

void Animator::SetController(SharedController controller) {
  // Setting the same controller again must not restart it, since Rewind clears the parameters and
  // playheads.
  if (controller == _controller) return;
  _controller = std::move(controller);
  Rewind();
}

// Parameters come into being when first set, and read as 0 until then. Without a controller, a new
// one is dropped.
void Animator::SetFloat(AnimatorParameter parameter, float value) {
  const auto found = std::ranges::find(_parameters, parameter.hash, &std::pair<int, float>::first);
  if (found != _parameters.end()) {
    found->second = value;
  } else if (_controller) {
    _parameters.emplace_back(parameter.hash, value);
  }
}

float Animator::GetFloat(AnimatorParameter parameter) const {
  const auto found = std::ranges::find(_parameters, parameter.hash, &std::pair<int, float>::first);
  return found == _parameters.end() ? 0.f : found->second;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  const auto index = static_cast<std::size_t>(layer);
  if (index >= _layers.size()) return;
  Enter(index, state, 0.f);
  Playhead& playhead = _layers[index].current;
  // Enter leaves the layer as it was if the state is unknown, and an exit callback may have moved
  // on already, so the time is set only if the wanted state is playing.
  if (playhead.state && playhead.state->name == state) playhead.time = normalizedTime * playhead.state->clip.length;
}

Animator::StateInfo Animator::CurrentState(int layer) const {
  const auto index = static_cast<std::size_t>(layer);
  if (index >= _layers.size() || !_layers[index].current.state) return {};
  const Playhead& playhead = _layers[index].current;
  const float length = playhead.state->clip.length;
  // The share is not wrapped: a loop of 0.9 s at 2.25 s reports 2.5. A clip without length counts
  // as finished.
  return {playhead.state->name, length, length > 0.f ? playhead.time / length : 1.f};
}

void Animator::Animate() {
  const float seconds = (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * _speed;
  // A clip's event may replace the controller, deactivate the object or play another state.
  const SharedController controller = _controller;
  for (std::size_t index = 0; index < _layers.size() && IsActiveAndEnabled() && _controller == controller; ++index) {
    TakeTransition(index);
    LayerState& layer = _layers[index];
    if (!layer.current.state) continue;
    if (layer.fade < 1.f) {
      // Enter sets fade to 1 when there are no fade seconds, so this never divides by zero. The
      // state being left moves on too, but raises no events.
      layer.fade = Clamp01(layer.fade + seconds / layer.fadeSeconds);
      Advance(layer.fading, seconds);
    }
    // Must be read before Advance, which clears isFresh.
    const float from = layer.current.time - (layer.current.isFresh ? kJustBefore : 0.f);
    Advance(layer.current, seconds);
    if (const AnimationClip& clip = layer.current.state->clip; !clip.events.empty()) {
      _poser->RaiseEvents(clip, from, layer.current.time);
    }
  }
  // An unseen animator skips only the pose; its time, transitions and events have gone on above.
  if (IsActiveAndEnabled() && (!_isSeen || _isSeen())) Pose();
}

void Animator::OnDisable() {
  // Disabling the component alone keeps the playheads, so it resumes where it stopped. Only an
  // inactive object starts over.
  if (!gameObject.ActiveInHierarchy()) Rewind();
}

void Animator::OnDestroy() { _poser->Apply(); }

void Animator::Rewind() {
  _poser->Apply();
  _parameters.clear();
  _layers.assign(_controller ? _controller->layers.size() : 0, {});
  for (std::size_t index = 0; index < _layers.size(); ++index) {
    const auto& states = _controller->layers[index].states;
    if (!states.empty()) _layers[index].current.state = &states.front();
  }
}

void Animator::Enter(std::size_t layer, std::string_view state, float fadeSeconds) {
  const auto& states = _controller->layers[layer].states;
  const auto next = std::ranges::find(states, state, &AnimatorController::State::name);
  if (next == states.end()) return Log::Warning("The animator of \"{}\" has no state \"{}\"", gameObject.Name(), state);

  // Only one state can fade out. If B is still fading in from A when C is entered, B becomes the
  // fading one and A drops out at once.
  const Playhead left = _layers[layer].current;
  _layers[layer] = {
      .current = {&*next}, .fading = left, .fade = fadeSeconds > 0.f ? 0.f : 1.f, .fadeSeconds = fadeSeconds};
  // Called last, when the new state is in place, so that the callback can itself play another
  // state without being overwritten.
  if (left.state->onExit) left.state->onExit(*this);
}

void Animator::TakeTransition(std::size_t layer) {
  const Playhead& playhead = _layers[layer].current;
  if (!playhead.state) return;
  // The first transition that fits wins, so their order in the controller is their priority.
  for (const AnimatorController::Transition& transition : _controller->layers[layer].transitions) {
    if (transition.trigger && !GetBool(*transition.trigger)) continue;
    // From any state, only a trigger leads back into the one that is playing.
    const std::string& current = playhead.state->name;
    if (transition.from.empty() ? transition.to == current && !transition.trigger : transition.from != current)
      continue;
    // A transition with neither trigger nor condition waits for the end even if atEnd is not set.
    // For a looping clip, that is the end of its first round.
    const bool waitsForEnd = transition.atEnd || (!transition.trigger && !transition.when);
    if (waitsForEnd && playhead.time < playhead.state->clip.length) continue;
    if (transition.when && !transition.when(*this)) continue;

    // A trigger is used up only when its transition is taken; until then it stays set. Resetting
    // it before Enter keeps one that an exit callback sets anew.
    if (transition.trigger) ResetTrigger(*transition.trigger);
    return Enter(layer, transition.to, transition.fadeSeconds);
  }
}

void Animator::Advance(Playhead& playhead, float seconds) const {
  const AnimatorController::State& state = *playhead.state;
  const bool isFresh = std::exchange(playhead.isFresh, false);
  if (!state.scrub) {
    playhead.time += seconds * state.speed;
    return;
  }
  const AnimatorController::Scrub& scrub = *state.scrub;
  // A scrubbed state follows a parameter instead of the clock: with a range of 0 to 10, a value of
  // 5 wants second 1 of a 2 s clip. A fresh state jumps there; later, a step of 0.02 s with a lag
  // of 0.1 closes a fifth of the gap.
  const float wanted = InverseLerp(scrub.low, scrub.high, GetFloat(scrub.parameter)) * state.clip.length;
  playhead.time = isFresh || scrub.lag <= 0.f ? wanted : Lerp(playhead.time, wanted, seconds / scrub.lag);
}

void Animator::Pose() {
  const auto add = [this](const Playhead& playhead, float weight) {
    if (playhead.state && weight > 0.f)
      _poser->Add(playhead.state->clip, ClipTime(playhead.state->clip, playhead.time), weight);
  };
  for (const LayerState& layer : _layers) {
    // The two weights add up to 1 in each layer: at a fade of 0.25 the old state still counts for
    // 0.75.
    add(layer.current, layer.fade);
    add(layer.fading, 1.f - layer.fade);
  }
  _poser->Apply();

  const SharedController controller = _controller;
  for (std::size_t index = 0; index < _layers.size(); ++index) {
    // Driven values are not blended: only the current state sets them. The playhead is a copy
    // because a setter may change the layers.
    const Playhead playhead = _layers[index].current;
    if (playhead.state) _poser->Drive(playhead.state->clip, ClipTime(playhead.state->clip, playhead.time));
  }
}
