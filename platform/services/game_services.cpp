/*
 * Answers sign-in and score requests through `AnswerLater`, so `done` never runs inside the call.
 */
#include "platform/services/game_services.h"

#include "platform/device.h"
#include "platform/log.h"

namespace Platform {

void LocalGameServices::SignIn(Done done) {
  AnswerLater([this, done = std::move(done)] {
    // The connection is checked at delivery, and a player once signed in stays so offline.
    signedIn = signedIn || Device().IsOnline();
    done(signedIn);
  });
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboard, Done done) {
  // Decided at the call, not at delivery.
  const bool accepted = signedIn && Device().IsOnline();
  if (accepted) scores[leaderboard] = score;
  AnswerLater([accepted, done = std::move(done)] { done(accepted); });
}

void LocalGameServices::ShowAchievements() { Log::Info("This device has no achievements screen"); }

void LocalGameServices::ShowLeaderboards() { Log::Info("This device has no leaderboards screen"); }

}  // namespace Platform
