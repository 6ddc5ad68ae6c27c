#pragma once

/// Ties the tweens to the global pause.
namespace Lumo::TweenInit {

/// Load-time hook.
void InitDefault();
void OnPause(bool paused);

}  // namespace Lumo::TweenInit
