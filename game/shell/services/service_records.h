#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::GameServices {

struct AchievementProperty {
  std::string id;
  bool is_incremental = false;
};

struct LeaderboardProperty {
  std::string id;
  bool more_is_better = false;
};

namespace Common {

/// What the device remembers of an achievement. It starts at 0, whatever is stored.
class Achievement {
 public:
  static constexpr std::string_view param_prefix = "Lumo_Achievements_";

  explicit Achievement(const AchievementProperty& property)
      : identifier(property.id), is_incremental(property.is_incremental) {}

  int GetProgress() const { return progress; }
  /// An incremental achievement keeps its progress. Either way the progress is stored.
  void SaveProgress(int steps);
  /// So many steps are on their way.
  void ProgressReported(int value);
  /// The answer for so many steps has come. After a failure they are taken back, unless it is incremental.
  void ResetProgress(int value, bool success);

  void StoreScore() const;
  void LoadAchievement();
  /// What is not a number is 0.
  void ParseProgress(std::string_view text);

  std::string identifier;
  bool is_incremental;
  /// Steps not yet sent.
  int progress = 0;
  /// Steps sent and not yet confirmed.
  int cached_progress = 0;
};

/// The best score on a leaderboard, beginning with the stored one.
class Leaderboard {
 public:
  static constexpr std::string_view param_prefix = "Lumo_Leaderboards_";

  explicit Leaderboard(const LeaderboardProperty& property);

  /// Whether it is the best so far, and so was taken.
  bool SaveScore(std::int64_t score);
  std::optional<std::int64_t> TryGetValue() const { return value; }
  void StoreScore() const;

  std::string identifier;
  bool more_is_better;

 private:
  std::optional<std::int64_t> value;
};

}  // namespace Common
}  // namespace Lumo::GameServices
