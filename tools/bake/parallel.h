#pragma once

#include <cstddef>
#include <functional>

namespace Bake {

/// Runs `job` for every index below `count`, on all cores. A job that throws does not stop the others: their messages
/// are thrown together at the end, one a line, in index order.
void ForEachInParallel(size_t count, const std::function<void(size_t index)>& job);

}  // namespace Bake
