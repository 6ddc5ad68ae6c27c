#pragma once

namespace Platform {

/// Makes every large block of memory go back to the system as soon as it is freed. Call it before anything large is
/// made.
///
/// Otherwise the allocator learns from the first large block freed to keep later ones of up to that size, and a
/// picture decoded once for the graphics device stays in the process as unused memory for good.
void ReturnLargeBlocksWhenFreed();

}  // namespace Platform
