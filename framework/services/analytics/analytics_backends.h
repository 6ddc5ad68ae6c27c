#pragma once

#include <string_view>

#include "framework/services/analytics/analytics_manager.h"
#include "platform/services/analytics.h"

/// Sends every event to the engine's own analytics service.
namespace Lumo::AnalyticsEngineLog {

/// Load-time hook. However often it runs, the backend is registered once.
void Subscrbe();
void Log(std::string_view event_name, const AnalyticsFields& fields);

}  // namespace Lumo::AnalyticsEngineLog

/// Sends events to the cloud's analytics service. Only some runs report their screens, and those report all of them.
namespace Lumo::CloudServices::AnalyticsCloudLog {

/// One run in so many reports its screens, unless the remote settings say otherwise.
inline int screenViewReduceFactor = 10;
inline bool collectScreenView = true;

/// Load-time hook.
void Subscribe();
/// Draws anew whether this run reports its screens.
void RefreshCollectScreenViewEvent();
void Log(std::string_view event_name, const AnalyticsFields& fields);
/// Throws for an integer that does not fit 32 bits.
Platform::AnalyticsParameter GetParameter(const AnalyticsField& field);

}  // namespace Lumo::CloudServices::AnalyticsCloudLog
