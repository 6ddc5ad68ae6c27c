#pragma once

#include "engine/scene/action.h"

namespace Lumo::InAppReview {

/// Runs the store's review flow behind a please-wait panel, and opens the store's page when that fails. The callback
/// comes at the end, either way.
void Launch(Action<> callback = {});
void OpenBrowser();

}  // namespace Lumo::InAppReview
