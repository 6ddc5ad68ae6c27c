#pragma once

#include <string_view>

#include "platform/services/adverts.h"

/// Sends one analytics event, once for good, for each milestone of advert revenue or depth that the remote
/// configuration names.
namespace Lumo::ADS::RevenueLevelAnalytics {

/// Reads the milestones as soon as the remote values are ready.
void Init();
/// Takes the highest milestone that is reached. Lower ones follow, one with each later impression.
void Collect(const Platform::AdImpression& impression);
/// What the milestones measure on this platform.
std::string_view GetRevenueLevelKey();

}  // namespace Lumo::ADS::RevenueLevelAnalytics
