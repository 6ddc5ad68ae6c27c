/*
 * Compares each impression with the milestones from the remote configuration and logs at most one
 * event per call. A reached milestone leaves the list in memory, and a stored preference for its
 * name keeps the event from being repeated after the list is rebuilt or the application restarts.
 */
#include "framework/engagement/ads/revenue_level_analytics.h"

#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/remote_config/remote_config.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace Lumo::ADS::RevenueLevelAnalytics {
namespace {

struct Milestone {
  std::string name;
  double threshold;
};

/// Highest first.
std::vector<Milestone> config;

bool MeasuresRevenue() { return Platform::Device().platform == Platform::RuntimePlatform::IPhonePlayer; }

void OnRemoteConfigUpdated() {
  const auto levels = RemoteConfig::GetDictionary(fmt::format("LumoAds{}Level", GetRevenueLevelKey()));
  if (!levels) return;
  // Cleared only once new values are known to exist, so an update without them keeps the
  // milestones still waiting.
  config.clear();
  for (const auto& [name, value] : *levels) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
      config.push_back({name, static_cast<double>(*integer)});
    if (const auto* real = std::get_if<double>(&value)) config.push_back({name, *real});
  }
  std::ranges::stable_sort(config, std::greater(), &Milestone::threshold);
}

}  // namespace

void Init() { RemoteConfig::Update(&OnRemoteConfigUpdated); }

void Collect(const Platform::AdImpression& impression) {
  const double measure = MeasuresRevenue() ? impression.lifetimeRevenue : impression.depth;
  // The list runs from high to low, so the first match is the highest one reached. With thresholds
  // 10, 5 and 1 and a measure of 6, this call takes 5 and the next takes 1.
  const auto reached =
      std::ranges::find_if(config, [measure](const Milestone& next) { return next.threshold <= measure; });
  if (reached == config.end()) return;
  // Copied, because erase invalidates the iterator.
  const std::string name = reached->name;
  config.erase(reached);

  const std::string sentKey = "lumoAdsAnalytic" + name;
  if (Platform::Preferences::GetInt(sentKey) != 0) return;
  Platform::Preferences::SetInt(sentKey, 1);
  AnalyticsManager::Log(name, AnalyticsFields{{"value", impression.lifetimeRevenue}, {"currency", "USD"}});
}

std::string_view GetRevenueLevelKey() { return MeasuresRevenue() ? "Revenue" : "Depth"; }

}  // namespace Lumo::ADS::RevenueLevelAnalytics
