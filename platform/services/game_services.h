#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/services/service.h"

namespace Platform {

struct AchievementRecord {
  std::string id;
  double percentCompleted = 0.0;
};

/// Sign-in, achievements and leaderboards.
class GameServices : public Service<GameServices, class LocalGameServices> {
 public:
  /// Called in a later frame, on the main thread.
  using Done = std::function<void(bool succeeded)>;

  virtual bool HasLocalUser() const = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(Done done) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboard, Done done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

/// Signs in whoever asks while the device is online. It has no screens, and logs that one was asked for.
class LocalGameServices : public GameServices {
 public:
  bool HasLocalUser() const override { return true; }
  bool IsSignedIn() const override { return signedIn; }
  void SignIn(Done done) override;
  void ReportScore(std::int64_t score, const std::string& leaderboard, Done done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

  bool signedIn = false;
  /// The score last reported to each leaderboard.
  std::map<std::string, std::int64_t> scores;
};

}  // namespace Platform
