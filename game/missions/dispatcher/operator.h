#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "game/missions/dispatcher/phrases.h"

class SkeletonAnimation;

/// `None` leaves the figure, and whether it shows, as it is.
enum class OperatorSkin { Taxi, Police, FireRescue, None };

/// The dispatcher: a figure on the display, and the voice that briefs and urges the player. It says one thing at a
/// time, so every speech first stops the one before. Sequences must outlive their speech.
class Operator final : public Component {
 public:
  struct Setup {
    Ref<SkeletonAnimation> operatorAnimator;
    /// What is shown and hidden: the figure with its frame. Without one, the figure's own object.
    Ref<GameObject> window;
  };
  explicit Operator(Setup setup) : _setup(setup) {}

  void InitOperator();

  /// Silences every voice. A briefing that is cut short gives the music its volume back, and hides the figure if it
  /// would have at its end.
  void StopSpeech(bool needToDeactivateOperator);
  void PlayOperatorsSequenceSpeech(OperatorSkin skin, OperatorsPhrasesSequence& sequence, Action<> onSpeechEnd,
                                   bool deactivateOnEnd, bool needToLowMusicVolume,
                                   float musicVolumeLoweringCoeficient);
  /// Every so many seconds while the condition holds, but never over another voice.
  void PlayRandomSpeechInLoop(std::function<bool()> condition, OperatorsPhrasesSequence& sequence, float minSpeechDelta,
                              float maxSpeechDelta, float startDelay);
  void PlaySingleRandomSpeech(OperatorsPhrasesSequence& sequence, Action<> onSpeechEnd);

  void SetOperatorsSkin(OperatorSkin skin, bool activateOnSet);
  void ActivateAnimator() { Window().SetActive(true); }
  void DeactivateAnimator() { Window().SetActive(false); }
  void PlaySpeakingAnimation();
  void PlayIdleAnimation();

 private:
  /// The music's volume outlives the scene.
  void OnDisable() override { RestoreMusic(); }

  GameObject& Window() const;
  void RestoreMusic();
  Routine SpeakSequence(OperatorsPhrasesSequence* sequence, Action<> onSpeechEnd);
  static Routine SpeakInLoop(std::function<bool()> condition, OperatorsPhrasesSequence* sequence, float minDelta,
                             float maxDelta, float startDelay);
  static Routine SpeakOnce(OperatorsPhrase phrase, Action<> onSpeechEnd);

  Setup _setup;
  RoutineHandle _speech;
  /// While the music is lowered: the volume that it had.
  std::optional<float> _musicVolume;
  bool _hidesAfterSpeech = false;
};
