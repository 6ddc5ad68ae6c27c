/*
 * Runs the dispatcher's speeches as routines, with `_speech` holding the current one. Each way to
 * start a speech goes through `StopSpeech` first. A briefing may leave two things to undo, the
 * lowered music in `_musicVolume` and the figure to hide in `_hidesAfterSpeech`. Both are undone
 * at its end or in `StopSpeech`, whichever comes first, and clearing them as they are read keeps
 * that from happening twice.
 */
#include "game/missions/dispatcher/operator.h"

#include "engine/animation/skeleton_animation.h"
#include "game/driving/sound/audio_controller.h"

using Lumo::AudioController;
using Lumo::StreamGroup;

void Operator::InitOperator() { _setup.operatorAnimator->Initialize(false); }

void Operator::StopSpeech(bool needToDeactivateOperator) {
  _speech.Stop();
  AudioController::Release(StreamGroup::VOICE);
  RestoreMusic();
  // The exchange stands first so that the flag is cleared even when the caller asks for hiding
  // anyway.
  if (std::exchange(_hidesAfterSpeech, false) || needToDeactivateOperator) DeactivateAnimator();
}

void Operator::PlayOperatorsSequenceSpeech(OperatorSkin skin, OperatorsPhrasesSequence& sequence, Action<> onSpeechEnd,
                                           bool deactivateOnEnd, bool needToLowMusicVolume,
                                           float musicVolumeLoweringCoeficient) {
  // Has to come before the volume is read below. With music at 0.8 and a factor of 0.5, a second
  // briefing would otherwise record 0.4 as the volume to go back to.
  StopSpeech(false);
  SetOperatorsSkin(skin, true);
  // Without a skin the figure was not shown by this call, so the end of the speech does not hide
  // it either.
  _hidesAfterSpeech = skin != OperatorSkin::None && deactivateOnEnd;
  if (needToLowMusicVolume) {
    _musicVolume = AudioController::GetGroupVolume(StreamGroup::MUSIC);
    AudioController::SetStreamsVolume(StreamGroup::MUSIC, *_musicVolume * musicVolumeLoweringCoeficient);
  }
  _speech = StartRoutine(SpeakSequence(&sequence, std::move(onSpeechEnd)));
}

void Operator::PlayRandomSpeechInLoop(std::function<bool()> condition, OperatorsPhrasesSequence& sequence,
                                      float minSpeechDelta, float maxSpeechDelta, float startDelay) {
  StopSpeech(false);
  _speech = StartRoutine(SpeakInLoop(std::move(condition), &sequence, minSpeechDelta, maxSpeechDelta, startDelay));
}

void Operator::PlaySingleRandomSpeech(OperatorsPhrasesSequence& sequence, Action<> onSpeechEnd) {
  StopSpeech(false);
  // The phrase is drawn now and handed over by value, so this routine does not need the sequence
  // again.
  _speech = StartRoutine(SpeakOnce(sequence.GetRandomizedPhrase(), std::move(onSpeechEnd)));
}

void Operator::SetOperatorsSkin(OperatorSkin skin, bool activateOnSet) {
  static constexpr std::array kSkinNames{"taxioperator", "policeman", "fireman"};
  if (skin == OperatorSkin::None) return;
  // The names stand in the order of the enum. `None` has no entry, and `at` would throw for it.
  _setup.operatorAnimator->skeleton.SetSkin(kSkinNames.at(static_cast<std::size_t>(skin)));
  if (activateOnSet) ActivateAnimator();
}

void Operator::PlaySpeakingAnimation() {
  _setup.operatorAnimator->state.SetAnimation(0, "talk" + std::to_string(Random::Range(1, 3)), Playback::Loop);
}

void Operator::PlayIdleAnimation() { _setup.operatorAnimator->state.SetAnimation(0, "idle", Playback::Loop); }

GameObject& Operator::Window() const { return _setup.window ? *_setup.window : _setup.operatorAnimator->gameObject; }

void Operator::RestoreMusic() {
  if (const auto volume = std::exchange(_musicVolume, std::nullopt)) {
    AudioController::SetStreamsVolume(StreamGroup::MUSIC, *volume);
  }
}

Routine Operator::SpeakSequence(OperatorsPhrasesSequence* sequence, Action<> onSpeechEnd) {
  const Action<> talk{this, &Operator::PlaySpeakingAnimation};
  const Action<> rest{this, &Operator::PlayIdleAnimation};
  Routine phrases = sequence->PlaySequence(talk, rest);
  co_await phrases;
  RestoreMusic();
  // An end action that starts another speech hides the figure by stopping this one, and may then show it again.
  const RoutineHandle self = _speech;
  onSpeechEnd();
  if (self.IsRunning() && std::exchange(_hidesAfterSpeech, false)) DeactivateAnimator();
}

Routine Operator::SpeakInLoop(std::function<bool()> condition, OperatorsPhrasesSequence* sequence, float minDelta,
                              float maxDelta, float startDelay) {
  co_await Seconds(startDelay);
  while (condition()) {
    // A turn that falls on another voice is dropped, not queued; the next chance comes after a new
    // random wait.
    if (!IsAnyoneSpeaking()) Speak(sequence->GetRandomizedPhrase());
    co_await Seconds(Random::Range(minDelta, maxDelta));
  }
}

Routine Operator::SpeakOnce(OperatorsPhrase phrase, Action<> onSpeechEnd) {
  co_await Seconds(Speak(phrase) + phrase.DelayAfterPhrase);
  onSpeechEnd();
}
