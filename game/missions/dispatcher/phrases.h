#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/time/routine.h"
#include "game/driving/utility/bags.h"

/// One voice clip and the silence after it, in seconds.
struct OperatorsPhrase {
  bool operator==(const OperatorsPhrase&) const = default;

  std::string PhraseName;
  float DelayAfterPhrase = 0.f;
};

/// Phrases that are spoken in order, or drawn from at random.
class OperatorsPhrasesSequence {
 public:
  OperatorsPhrasesSequence(std::initializer_list<OperatorsPhrase> phrases)
      : Phrases(phrases), _randomizedPhrases(Phrases) {}

  /// Speaks every phrase. The sequence must outlive the routine.
  Routine PlaySequence(Action<> onPhraseStart, Action<> onPhraseEnd);
  bool IsWholeSequencePlayed() const { return _countOfSpeakedPhrases == Phrases.size(); }
  /// Never the same one twice in a row.
  OperatorsPhrase GetRandomizedPhrase() { return _randomizedPhrases.Get(); }

  const std::vector<OperatorsPhrase> Phrases;

 private:
  RandomList<OperatorsPhrase> _randomizedPhrases;
  std::size_t _countOfSpeakedPhrases = 0;
};

/// Starts the phrase's clip in the voice group and answers with its length in seconds.
float Speak(const OperatorsPhrase& phrase);
bool IsAnyoneSpeaking();

/// Everything that the dispatchers say. The content fills it in, naming the clips.
struct DispatcherPhrases {
  using Speech = OperatorsPhrasesSequence;

  Speech taxiStartBriefing;
  Speech taxiHurryingSpeeches;
  Speech taxiWrongTurnPhrases;

  Speech policeStartBriefing1;
  Speech policeStartBriefing2;
  Speech policeFoundRobberSpeech;
  Speech policeHurryingSpeeches;
  Speech policeMoneyGatheringBriefing;
  Speech policeMissionFailedSpeech;

  Speech firerescueStartBriefing;
  Speech firerescueHurryingSpeeches;
  Speech navigationActivationSpeech;
  Speech firerescueWrongTurnPhrases;
  Speech firePersonsRescueFromBriefing;
  Speech fireExtinguishingBriefing;
  Speech firerescueMissionWinSpeech;
  /// A failed taxi ride draws from these too.
  RandomList<std::shared_ptr<Speech>> firerescueFailedMissionPhrases;
};
