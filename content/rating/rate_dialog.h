#pragma once

namespace Content {

/// Registers "RateMeScene", and the same dialog as a template to show over any other scene.
void InstallRateDialog();

}  // namespace Content
