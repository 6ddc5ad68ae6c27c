#pragma once

namespace Lumo {

/// Registers the framework's load-time hooks and hidden-menu entries. Call it once, before the application starts.
void InstallHooks();

}  // namespace Lumo
