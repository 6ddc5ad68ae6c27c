/*
 * Plays phrases in the voice group and paces a sequence by the lengths of its clips.
 */
#include "game/missions/dispatcher/phrases.h"

#include "game/driving/sound/audio_controller.h"

using Lumo::AudioController;
using Lumo::StreamGroup;

float Speak(const OperatorsPhrase& phrase) {
  return AudioController::Play(phrase.PhraseName).Group(static_cast<int>(StreamGroup::VOICE)).Start().Length();
}

bool IsAnyoneSpeaking() { return AudioController::GetGroup(StreamGroup::VOICE).IsSoundPlayingAny(); }

Routine OperatorsPhrasesSequence::PlaySequence(Action<> onPhraseStart, Action<> onPhraseEnd) {
  // The counter is a member that starts over here, so a sequence can be replayed but not run twice
  // at once.
  for (_countOfSpeakedPhrases = 0; !IsWholeSequencePlayed(); ++_countOfSpeakedPhrases) {
    const OperatorsPhrase& phrase = Phrases[_countOfSpeakedPhrases];
    // A clip of 2 seconds with a delay of 0.5 puts the next phrase 2.5 seconds later.
    const float length = Speak(phrase);
    onPhraseStart();
    co_await Seconds(length);
    onPhraseEnd();
    co_await Seconds(phrase.DelayAfterPhrase);
  }
}
