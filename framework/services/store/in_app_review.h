#pragma once

#include <string_view>

#include "engine/scene/action.h"

namespace Lumo::InAppReview {

/// Where a phone build finds the native review flow: its bridge class and the listener interface it calls back.
inline constexpr std::string_view nativePackage = "com.lumoplugins.review.";

/// Runs the store's review flow behind a please-wait panel, and opens the store's page when that fails. The callback
/// comes at the end, either way.
void Launch(Action<> callback = {});
void OpenBrowser();

}  // namespace Lumo::InAppReview
