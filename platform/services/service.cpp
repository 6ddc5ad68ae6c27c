/*
 * Holds callbacks until a clock, advanced only by `DeliverAnswers`, reaches their due time.
 */
#include "platform/services/service.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"

namespace Platform {
namespace {

struct Answer {
  double dueSeconds;
  std::function<void()> run;
};

double serviceSeconds = 0.0;

std::vector<Answer>& Waiting() {
  static std::vector<Answer> answers;
  return answers;
}

}  // namespace

void AnswerLater(std::function<void()> answer, float seconds) {
  Waiting().push_back({serviceSeconds + seconds, std::move(answer)});
}

void DeliverAnswers(float elapsedSeconds) {
  serviceSeconds += elapsedSeconds;
  std::vector<Answer>& waiting = Waiting();
  // Moves the due answers to the back, still in the order they were queued.
  const auto due =
      std::ranges::stable_partition(waiting, [](const Answer& a) { return a.dueSeconds > serviceSeconds; });
  // Taken out before any runs, since an answer may call `AnswerLater` and grow the queue; what it
  // adds waits for a later call, even with zero seconds.
  const std::vector<Answer> answers(std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
  waiting.erase(due.begin(), due.end());

  for (const Answer& answer : answers) {
    try {
      answer.run();
    } catch (const std::exception& error) {
      Log::Error("The receiver of a service's answer failed: {}", error.what());
    }
  }
}

double ServiceSeconds() { return serviceSeconds; }

}  // namespace Platform
