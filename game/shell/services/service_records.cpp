/*
 * Holds the arithmetic of the records and keeps them as text in the preferences, under a prefix
 * for the kind followed by the id.
 */
#include "game/shell/services/service_records.h"

#include <charconv>

#include "platform/preferences.h"

namespace Lumo::GameServices::Common {
namespace {

namespace Preferences = Platform::Preferences;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number: "12" gives 12, while "12a" and an empty text give nothing.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

template <class Record>
std::string KeyOf(const Record& record) {
  return std::string(Record::param_prefix) + record.identifier;
}

}  // namespace

void Achievement::SaveProgress(int steps) {
  if (!is_incremental) progress = steps;
  StoreScore();
}

void Achievement::ProgressReported(int value) {
  // More steps than there are cannot be sent, so neither count goes below zero for a positive
  // `value`.
  if (progress < value) return;
  progress -= value;
  cached_progress += value;
}

void Achievement::ResetProgress(int value, bool success) {
  if (cached_progress < value) return;
  // If 5 steps were sent and failed, the progress is set to 5 again and the unconfirmed count
  // drops to 0.
  if (!success) SaveProgress(value);
  cached_progress -= value;
}

void Achievement::StoreScore() const { Preferences::SetString(KeyOf(*this), std::to_string(progress)); }

void Achievement::LoadAchievement() { ParseProgress(Preferences::GetString(KeyOf(*this))); }

void Achievement::ParseProgress(std::string_view text) { progress = Parse<int>(text).value_or(0); }

Leaderboard::Leaderboard(const LeaderboardProperty& property)
    : identifier(property.id),
      more_is_better(property.more_is_better),
      value(Parse<std::int64_t>(Preferences::GetString(KeyOf(*this)))) {}

bool Leaderboard::SaveScore(std::int64_t score) {
  // The first score is taken whatever it is, and a tie is not. Where less is better, 80 replaces
  // 90.
  const bool isBest = !value || (more_is_better ? score > *value : score < *value);
  if (isBest) value = score;
  return isBest;
}

void Leaderboard::StoreScore() const { Preferences::SetString(KeyOf(*this), value ? std::to_string(*value) : ""); }

}  // namespace Lumo::GameServices::Common
