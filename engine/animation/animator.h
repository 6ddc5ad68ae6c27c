#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

class Animator;
class Poser;

/// An animator's parameter, given by its name or by `Animator::StringToHash` of it.
struct AnimatorParameter {
  constexpr AnimatorParameter(int nameHash) : hash(nameHash) {}
  constexpr AnimatorParameter(std::string_view name) {
    std::uint32_t bits = 2166136261u;
    for (const char letter : name) bits = (bits ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    hash = static_cast<int>(bits);
  }
  constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}

  int hash = 0;
};

/// State machines that many animators can share: one per layer, each beginning in its first state.
struct AnimatorController {
  /// Poses a state's clip by a real parameter instead of by time: `low` is the clip's start and `high` its end.
  struct Scrub {
    AnimatorParameter parameter;
    float low = -1.f;
    float high = 1.f;
    /// Seconds that the pose lags behind.
    float lag = 0.1f;
  };
  struct State {
    std::string name;
    /// Empty for a state that does nothing.
    AnimationClip clip;
    float speed = 1.f;
    std::optional<Scrub> scrub;
    std::function<void(Animator&)> onExit;
  };
  struct Transition {
    /// Empty for any state.
    std::string from;
    std::string to;
    /// Taken when all that is given holds: the trigger is set (which uses it up), the test passes, the clip has ended.
    /// With neither trigger nor test it waits for the clip's end.
    std::optional<AnimatorParameter> trigger;
    std::function<bool(const Animator&)> when;
    bool atEnd = false;
    float fadeSeconds = 0.f;
  };
  struct Layer {
    std::vector<State> states;
    std::vector<Transition> transitions;
  };

  /// The clips of all states, in order.
  std::vector<const AnimationClip*> Clips() const;
  /// Null when there is none of that name.
  const AnimationClip* FindClip(std::string_view name) const;

  std::vector<Layer> layers;
};

using SharedController = std::shared_ptr<const AnimatorController>;

/// Plays a controller on the objects below its own. Disabled, it holds its pose; when its object is deactivated or its
/// controller replaced, it starts over. Without a controller every call is harmless.
class Animator final : public Component {
 public:
  struct StateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string_view name;
    float length = 0.f;
    /// 1 for each time through the clip.
    float normalizedTime = 0.f;
  };

  static constexpr int StringToHash(std::string_view name) { return AnimatorParameter(name).hash; }

  explicit Animator(SharedController controller = {});
  ~Animator() override;

  const SharedController& Controller() const { return _controller; }
  /// Puts the pose back and clears the parameters, unless it is the controller in use.
  void SetController(SharedController controller);

  /// A trigger stays set until a transition uses it.
  void SetTrigger(AnimatorParameter trigger) { SetFloat(trigger, 1.f); }
  void ResetTrigger(AnimatorParameter trigger) { SetFloat(trigger, 0.f); }
  void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
  void SetInteger(AnimatorParameter parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetFloat(AnimatorParameter parameter, float value);
  bool GetBool(AnimatorParameter parameter) const { return GetFloat(parameter) != 0.f; }
  int GetInteger(AnimatorParameter parameter) const { return static_cast<int>(GetFloat(parameter)); }
  float GetFloat(AnimatorParameter parameter) const;

  /// Jumps to a state. An unknown one is a warning.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
  StateInfo CurrentState(int layer = 0) const;

  void SetSpeed(float speed) { _speed = speed; }
  void SetUnscaled(bool unscaled) { _isUnscaled = unscaled; }
  /// While `isSeen` answers false, states and events go on but nothing is posed. For what stands about in hundreds.
  void PoseOnlyWhen(std::function<bool()> isSeen) { _isSeen = std::move(isSeen); }

 private:
  struct Playhead {
    const AnimatorController::State* state = nullptr;
    float time = 0.f;
    bool isFresh = true;
  };
  struct LayerState {
    Playhead current;
    Playhead fading;
    float fade = 1.f;
    float fadeSeconds = 0.f;
  };

  void Animate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Rewind();
  void Enter(std::size_t layer, std::string_view state, float fadeSeconds);
  void TakeTransition(std::size_t layer);
  void Advance(Playhead& playhead, float seconds) const;
  void Pose();

  SharedController _controller;
  std::vector<LayerState> _layers;
  std::vector<std::pair<int, float>> _parameters;
  std::unique_ptr<Poser> _poser;
  std::function<bool()> _isSeen;
  float _speed = 1.f;
  bool _isUnscaled = false;
};
