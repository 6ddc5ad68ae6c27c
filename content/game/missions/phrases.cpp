#include "content/game/missions/phrases.h"

namespace Content {

// Each key is a line of every script in content/sounds/voices/, and the number after it the pause that follows, in
// seconds. A sequence that the game draws from at random never gives the same line twice in a row.
DispatcherPhrases DispatcherLines() {
  using Speech = DispatcherPhrases::Speech;
  // Sorry, then a word of comfort.
  std::vector<std::shared_ptr<Speech>> failures;
  for (const char* comfort : {"uv-pb-45", "uv-pb-60", "uv-pb-61"}) {
    failures.push_back(std::make_shared<Speech>(Speech{{"uv-pb-67"}, {comfort}}));
  }
  return {
      .taxiStartBriefing{{"pb-1", 0.1f}, {"pb-2", 0.2f}},
      .taxiHurryingSpeeches{{"pb-3"}, {"pb-4"}, {"pb-5"}},
      .taxiWrongTurnPhrases{{"pb-6"}, {"pb-7"}, {"pb-8"}},

      .policeStartBriefing1{{"pb-9", 0.1f}, {"pb-11", 1.f}},
      .policeStartBriefing2{{"pb-9", 0.1f}, {"pb-12", 1.f}},
      .policeFoundRobberSpeech{{"pb-13"}},
      .policeHurryingSpeeches{{"pb-14"}, {"pb-15"}, {"pb-16"}, {"pb-17"}},
      .policeMoneyGatheringBriefing{{"pb-29"}},
      .policeMissionFailedSpeech{{"pb-40"}},

      .firerescueStartBriefing{{"pb-18", 0.1f}, {"pb-19", 1.f}},
      .firerescueHurryingSpeeches{{"pb-20"}, {"pb-21"}, {"pb-22"}},
      .navigationActivationSpeech{{"pb-2"}},
      .firerescueWrongTurnPhrases{{"pb-6"}, {"pb-8"}, {"pb-23"}},
      .firePersonsRescueFromBriefing{{"pb-25", 0.1f}, {"pb-26"}},
      .fireExtinguishingBriefing{{"pb-27", 0.2f}, {"pb-28"}},
      .firerescueMissionWinSpeech{{"pb-24"}},
      .firerescueFailedMissionPhrases = RandomList<std::shared_ptr<Speech>>(std::move(failures)),
  };
}

}  // namespace Content
