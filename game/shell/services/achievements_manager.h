#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "game/shell/services/service_records.h"

namespace Platform {
struct AchievementRecord;
}

/// Achievements and leaderboards, kept on the device and reported when the player is signed in. The game has none: one
/// call of `Init` would switch them on.
namespace Lumo::GameServices::AchievementsManager {

inline Event<bool /*success*/, const std::string& /*id*/> OnScoreReported;
inline Event<bool /*success*/, const std::string& /*id*/> OnProgressReported;
inline bool debug_mode = false;

void Init(const std::vector<AchievementProperty>& achievements, const std::vector<LeaderboardProperty>& leaderboards);

void ShowAchievementsUI();
void ShowLeaderboardUI();

// Null for an unknown id, and good until the next `Init`.
Common::Leaderboard* GetSavedScores(const std::string& id);
Common::Achievement* GetSavedProgress(const std::string& id);
/// The service's own record. None is ever fetched.
const Platform::AchievementRecord* GetAchievement(const std::string& id);

/// What is reported is the best score so far.
void ReportScore(std::int64_t score, const std::string& leaderboard_id);
/// Counts the steps as sent. Sending them, and then calling `ProgressReported`, is for the game that switches this on.
void ReportProgress(const std::string& achievement_id, int steps);

// The service's answers.
void ScoreReported(bool success, const std::string& id);
void ProgressReported(bool success, const std::string& id, int value);

}  // namespace Lumo::GameServices::AchievementsManager
