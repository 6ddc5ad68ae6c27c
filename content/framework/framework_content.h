#pragma once

#include "engine/scene/template.h"

namespace Content {

/// Registers what the framework looks for by name. Call it before any other scene is registered: the application starts
/// with the first, which must be "InitScene".
void InstallFramework();

// These are laid out for the service canvas, which is at least 800 by 600 units.
Template FadeScreenTemplate();
Template WarningPanelTemplate();
Template ServiceMessageTemplate();

}  // namespace Content
