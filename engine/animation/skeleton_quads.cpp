/*
 * Places each piece's sprite by the figure's present placement and adds it as one quad, in the
 * order the figure lists its pieces.
 */
#include "engine/animation/skeleton_quads.h"

void SkeletonQuads::Fill(QuadList& quads) const {
  if (!_figure) return;
  for (const Skeleton::Piece& piece : _figure->Pieces()) {
    const Sprite& sprite = SpriteOf(*piece.attachment);
    if (!sprite) continue;
    const auto corner = [&](Vec2 point) {
      // Corners run from 0 to 1 across the sprite; taking off the pivot first makes the piece turn
      // about it.
      const Vec2 placed = piece.placement * Vec3((point - sprite.pivot) * sprite.Size(), 1.f);
      return QuadVertex{Vec3(placed * _unitsPerPixel, 0.f), sprite.Texel(point), piece.color};
    };
    quads.Add(sprite.texture.get(), {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  }
}

Bounds SkeletonQuads::LocalBounds() const {
  if (!_figure) return {};
  // As wide on both sides, so that turning round never changes whether the figure is seen.
  const Rect& extent = _figure->Data().extent;
  // An extent from -30 to 50 gives bounds from -50 to 50.
  const float reach = std::max(-extent.position.x, extent.Max().x);
  return {Vec3(-reach, extent.position.y, 0.f) * _unitsPerPixel, Vec3(reach, extent.Max().y, 0.f) * _unitsPerPixel};
}

const Sprite& SkeletonQuads::SpriteOf(const SkeletonData::Attachment& attachment) const {
  const auto [entry, isNew] = _sprites.try_emplace(&attachment);
  // A sprite that failed to load stays in the map too, and is not tried again.
  if (isNew) entry->second = Sprite::Load(attachment.sprite);
  return entry->second;
}
