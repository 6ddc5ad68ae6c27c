/*
 * Keeps records of achievements and leaderboards by id, which `Init` must fill before anything can
 * be reported. A report first updates the record and its stored copy, and goes further only when
 * the player is signed in. Answers come back through `ScoreReported` and `ProgressReported`, which
 * raise the public events.
 */
#include "game/shell/services/achievements_manager.h"

#include <map>

#include "game/shell/services/auth_manager.h"
#include "platform/log.h"
#include "platform/services/game_services.h"

namespace Lumo::GameServices::AchievementsManager {
namespace {

using Common::Achievement;
using Common::Leaderboard;

constexpr std::string_view kLogPrefix = "GameServices.AchievementsManager :: ";

std::map<std::string, Achievement> achievementsById;
std::map<std::string, Leaderboard> leaderboardsById;
std::map<std::string, Platform::AchievementRecord> achievementDict;

void Note(std::string_view message) {
  if (debug_mode) Log::Info("{}{}", kLogPrefix, message);
}

// Unlike `Note`, this logs whether or not `debug_mode` is set.
void Complain(std::string_view message, const std::string& id) { Log::Error("{}{} [{}]", kLogPrefix, message, id); }

template <class Record>
Record* Find(std::map<std::string, Record>& records, const std::string& id) {
  const auto found = records.find(id);
  return found == records.end() ? nullptr : &found->second;
}

template <class Record, class Property>
void Fill(std::map<std::string, Record>& records, const std::vector<Property>& properties, std::string_view what) {
  // Records from an earlier `Init` are destroyed here, together with their unconfirmed steps.
  records.clear();
  if (properties.empty()) Note(fmt::format("Init is called without {}", what));
  // With a duplicate id the first property wins. Building a leaderboard also reads its stored
  // best.
  for (const Property& property : properties) records.try_emplace(property.id, property);
}

}  // namespace

void Init(const std::vector<AchievementProperty>& achievements, const std::vector<LeaderboardProperty>& leaderboards) {
  Note("Init");
  Fill(achievementsById, achievements, "achievements");
  Fill(leaderboardsById, leaderboards, "leader boards");
  // Comes last so that the records are in place before a sign-in can be answered.
  AuthManager::Activate();
}

void ShowAchievementsUI() {
  Note("ShowAchievementsUI");
  Platform::GameServices::Get().ShowAchievements();
}

void ShowLeaderboardUI() {
  Note("ShowLeaderboardUI");
  Platform::GameServices::Get().ShowLeaderboards();
}

Leaderboard* GetSavedScores(const std::string& id) {
  Leaderboard* leaderboard = Find(leaderboardsById, id);
  if (!leaderboard) Note(fmt::format("GetSavedScores: no scores available [{}]", id));
  return leaderboard;
}

Achievement* GetSavedProgress(const std::string& id) {
  Achievement* achievement = Find(achievementsById, id);
  if (!achievement) Note(fmt::format("GetSavedProgress: no progress available [{}]", id));
  return achievement;
}

const Platform::AchievementRecord* GetAchievement(const std::string& id) { return Find(achievementDict, id); }

// With a best of 120 where more is better, a report of 100 changes nothing, and 120 is stored and
// sent again.
void ReportScore(std::int64_t score, const std::string& leaderboard_id) {
  Leaderboard* leaderboard = GetSavedScores(leaderboard_id);
  if (!leaderboard) return Complain("ReportScore failed, leader board was not initialized", leaderboard_id);
  leaderboard->SaveScore(score);
  // Stored before the sign-in check, so a score made while signed out is kept.
  leaderboard->StoreScore();
  const std::optional<std::int64_t> best = leaderboard->TryGetValue();
  if (!best) return Complain("ReportScore failed, SaveScore didn't work as it should", leaderboard_id);
  if (!AuthManager::IsAuthenticated()) return Note("ReportScore: not authenticated, score stored locally");
  // The id is captured by value, because the answer may come after the caller's string is gone.
  Platform::GameServices::Get().ReportScore(*best, leaderboard_id,
                                            [leaderboard_id](bool success) { ScoreReported(success, leaderboard_id); });
}

// For an achievement that is not incremental, 5 steps set the progress to 5 and store it. When
// signed in, those 5 then move to the unconfirmed count, which leaves the progress at 0.
void ReportProgress(const std::string& achievement_id, int steps) {
  Achievement* achievement = GetSavedProgress(achievement_id);
  if (!achievement) return;
  achievement->SaveProgress(steps);
  if (achievement->GetProgress() <= 0) return;
  if (!AuthManager::IsAuthenticated()) return Note("ReportProgress: not authenticated, progress stored locally");
  achievement->ProgressReported(achievement->GetProgress());
}

void ScoreReported(bool success, const std::string& id) { OnScoreReported(success, id); }

void ProgressReported(bool success, const std::string& id, int value) {
  if (Achievement* achievement = GetSavedProgress(id)) {
    achievement->ResetProgress(value, success);
  } else {
    Complain("ProgressReported: Something went wrong, no achievement found", id);
  }
  // Raised for an unknown id as well, after the record has been settled, so listeners see its new
  // state.
  OnProgressReported(success, id);
}

}  // namespace Lumo::GameServices::AchievementsManager
