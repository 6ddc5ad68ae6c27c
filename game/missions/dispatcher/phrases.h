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

/// Everything that the dispatchers say.
struct DispatcherPhrases {
  using Speech = OperatorsPhrasesSequence;

  DispatcherPhrases();

  Speech taxiStartBriefing{{"pb-1", 0.1f}, {"pb-2", 0.2f}};
  Speech taxiHurryingSpeeches{{"pb-3"}, {"pb-4"}, {"pb-5"}};
  Speech taxiWrongTurnPhrases{{"pb-6"}, {"pb-7"}, {"pb-8"}};

  Speech policeStartBriefing1{{"pb-9", 0.1f}, {"pb-11", 1.f}};
  Speech policeStartBriefing2{{"pb-9", 0.1f}, {"pb-12", 1.f}};
  Speech policeFoundRobberSpeech{{"pb-13"}};
  Speech policeHurryingSpeeches{{"pb-14"}, {"pb-15"}, {"pb-16"}, {"pb-17"}};
  Speech policeMoneyGatheringBriefing{{"pb-29"}};
  Speech policeMissionFailedSpeech{{"pb-40"}};

  Speech firerescueStartBriefing{{"pb-18", 0.1f}, {"pb-19", 1.f}};
  Speech firerescueHurryingSpeeches{{"pb-20"}, {"pb-21"}, {"pb-22"}};
  Speech navigationActivationSpeech{{"pb-2"}};
  Speech firerescueWrongTurnPhrases{{"pb-6"}, {"pb-8"}, {"pb-23"}};
  Speech firePersonsRescueFromBriefing{{"pb-25", 0.1f}, {"pb-26"}};
  Speech fireExtinguishingBriefing{{"pb-27", 0.2f}, {"pb-28"}};
  Speech firerescueMissionWinSpeech{{"pb-24"}};
  /// A failed taxi ride draws from these too.
  RandomList<std::shared_ptr<Speech>> firerescueFailedMissionPhrases;
};
