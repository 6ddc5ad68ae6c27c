/*
 * Sorts events into two separate queues, one per destination, and holds them in memory. An event
 * is a name with an ordered list of typed parameters, passed by value and moved into its queue.
 * Both send methods go through one helper that bounds the queue.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/service.h"

namespace Platform {

struct AnalyticsParameter {
  std::string name;
  // The type held counts in comparisons: the integer 1 and the double 1.0 are unequal.
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

/// The two services that events are sent to: the engine's own, and the cloud's.
class Analytics : public Service<Analytics, class LocalAnalytics> {
 public:
  /// The cloud service's standard event for a screen, and its parameters.
  static constexpr std::string_view screenViewEvent = "screen_view";
  static constexpr std::string_view screenClassParameter = "screen_class";
  static constexpr std::string_view screenNameParameter = "screen_name";

  virtual void SendToEngine(AnalyticsEvent event) = 0;
  virtual void SendToCloud(AnalyticsEvent event) = 0;

  virtual void SetLimitUserTracking(bool limit) = 0;
  virtual void SetDeviceStatistics(bool collect) = 0;
};

/// Keeps the latest events in memory.
class LocalAnalytics : public Analytics {
 public:
  // Applies to each queue separately, so up to 2000 events are held in all.
  static constexpr std::size_t eventsKept = 1000;

  void SendToEngine(AnalyticsEvent event) override { Keep(engineEvents, std::move(event)); }
  void SendToCloud(AnalyticsEvent event) override { Keep(cloudEvents, std::move(event)); }
  void SetLimitUserTracking(bool limit) override { limitUserTracking = limit; }
  void SetDeviceStatistics(bool collect) override { deviceStatistics = collect; }

  std::deque<AnalyticsEvent> engineEvents;
  std::deque<AnalyticsEvent> cloudEvents;
  // These two flags are only recorded; events are kept whatever they say.
  bool limitUserTracking = false;
  bool deviceStatistics = true;

 private:
  static void Keep(std::deque<AnalyticsEvent>& events, AnalyticsEvent event) {
    // With 1000 events held, the next one first pushes out the oldest, so the size stays at 1000.
    if (events.size() == eventsKept) events.pop_front();
    events.push_back(std::move(event));
  }
};

}  // namespace Platform
