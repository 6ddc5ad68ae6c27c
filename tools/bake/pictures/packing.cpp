/*
 * Tries sheets of doubling width with the skyline packer of stb_rect_pack and keeps the one of
 * least area.
 */
#include "tools/bake/pictures/packing.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace Bake {
namespace {

/// Sheet sides are multiples of this, so that they halve exactly through the mipmap levels that matter.
constexpr int kSideStepPixels = 64;

std::optional<Packing> PackToWidth(std::span<const Size> boxes, int width) {
  std::vector<stbrp_rect> rectangles(boxes.size());
  for (size_t index = 0; index < boxes.size(); ++index) {
    rectangles[index].w = boxes[index].width;
    rectangles[index].h = boxes[index].height;
  }
  stbrp_context packer;
  // With as many nodes as the sheet is wide, the packer has no need to round widths up.
  std::vector<stbrp_node> skyline(width);
  stbrp_init_target(&packer, width, kLargestAtlasPixels, skyline.data(), width);
  if (!stbrp_pack_rects(&packer, rectangles.data(), static_cast<int>(rectangles.size()))) return std::nullopt;

  Packing packing;
  int bottom = 0;
  // stb_rect_pack hands the rectangles back in their original order, so corners match the boxes by
  // index.
  for (const stbrp_rect& rectangle : rectangles) {
    packing.corners.push_back({rectangle.x, rectangle.y});
    bottom = std::max(bottom, rectangle.y + rectangle.h);
  }
  // Rounds up: a bottom of 130 gives (130 + 63) / 64 * 64 = 192.
  packing.size = {width, (bottom + kSideStepPixels - 1) / kSideStepPixels * kSideStepPixels};
  return packing;
}

}  // namespace

std::optional<Packing> Pack(std::span<const Size> boxes) {
  const auto area = [](const Packing& packing) { return packing.size.width * packing.size.height; };
  std::optional<Packing> best;
  for (int width = kSideStepPixels; width <= kLargestAtlasPixels; width *= 2) {
    std::optional<Packing> packing = PackToWidth(boxes, width);
    // On equal areas the wider sheet wins, so 512 by 512 replaces 256 by 1024.
    if (packing && (!best || area(*packing) <= area(*best))) best = std::move(packing);
  }
  return best;
}

}  // namespace Bake
