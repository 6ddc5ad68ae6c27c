#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Platform {

/// The base of an interface to something that a phone's vendors would supply. `Get()` gives the local stand-in, which
/// keeps real state, sends nothing off the machine and always answers, unless `Replace` has put another in its place.
///
///   Vibrator::Get().Vibrate(20);
///   auto& vibrator = Vibrator::Replace<LocalVibrator>();  // in a test, to look at it afterwards
template <class Interface, class StandIn>
class Service {
 public:
  virtual ~Service() = default;

  static Interface& Get() { return Slot() ? *Slot() : Replace<StandIn>(); }

  /// Call it before the service is first used: whoever holds the one before is left dangling.
  template <class Implementation, class... Args>
  static Implementation& Replace(Args&&... args) {
    auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& result = *made;
    Slot() = std::move(made);
    return result;
  }

 private:
  static std::unique_ptr<Interface>& Slot() {
    static std::unique_ptr<Interface> slot;
    return slot;
  }
};

/// Runs `answer` in a later `DeliverAnswers`, once `seconds` have passed in them. Main thread only.
void AnswerLater(std::function<void()> answer, float seconds = 0.f);
/// Runs the answers that are due after another `elapsedSeconds`. The engine calls it once in every logic frame.
void DeliverAnswers(float elapsedSeconds);
/// The sum of all the time given to `DeliverAnswers`: the stand-ins' clock.
double ServiceSeconds();

}  // namespace Platform
