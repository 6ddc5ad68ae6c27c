#include "platform/memory.h"

#include <malloc.h>

namespace Platform {
namespace {

/// Far above anything made and freed many times a frame, far below a picture.
constexpr int kLargeBlockBytes = 4 << 20;

}  // namespace

void ReturnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

}  // namespace Platform
