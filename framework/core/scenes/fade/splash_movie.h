#pragma once

namespace Lumo::SplashMovie {

/// Load-time hook: plays the video that the settings name, if any. It is also the first use of the settings.
void Play();

}  // namespace Lumo::SplashMovie
