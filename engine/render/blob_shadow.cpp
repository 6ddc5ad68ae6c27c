#include "engine/render/blob_shadow.h"

#include "engine/render/draw_queue.h"

namespace {

/// Under everything else that blends.
constexpr int kSortingOrder = -1000;
constexpr Color kShade = Color::Hex(0x1B2050);
/// The whole picture against the caster's footprint.
constexpr float kSpread = 1.4f;
/// At this height above the ground the shadow is half as dark.
constexpr float kHalvingHeight = 4.f;
/// Enough to clear the ground where its flat pieces cut across the world bend.
constexpr QuadStyle kStyle{.depthBias = 0.15f};

/// Between a disc and a square, so that it suits both a person and a lorry.
float ShadowAlpha(Vec2 point) {
  const Vec2 cubes = glm::abs(point * point * point);
  return SmoothStep(0.f, 1.f, (1.f - std::cbrt(cubes.x + cubes.y)) / 0.5f);
}

}  // namespace

BlobShadow::BlobShadow(Setup setup) : setup(setup) { sortingOrder = kSortingOrder; }

Bounds BlobShadow::LocalBounds() const {
  const Vec3 half = Vec3(setup.size.x, 0.f, setup.size.y) * (kSpread / 2.f);
  return {-half, half};
}

Bounds BlobShadow::WorldBounds() const {
  const Vec3 scale = transform.WorldScale();
  const float radius = Length(setup.size * Vec2(scale.x, scale.z)) * (kSpread / 2.f);
  const Vec3 reach(radius, 0.f, radius);
  return {Centre() - reach, Centre() + reach};
}

Vec3 BlobShadow::Centre() const {
  const Vec3 position = transform.Position();
  return {position.x, setup.groundHeight.value_or(position.y), position.z};
}

void BlobShadow::Submit(DrawQueue& queue) const {
  static const Sprite picture = Sprite::Painted(64, ShadowAlpha);

  const Vec3 heading = transform.Forward();
  const Quat yaw = AngleAxis(Degrees(std::atan2(heading.x, heading.z)), kUp);
  const float height = std::max(transform.Position().y - Centre().y, 0.f);
  const Color color = kShade.WithAlpha(setup.opacity / (1.f + height / kHalvingHeight));
  const Bounds area = LocalBounds();

  QuadList& quads = queue.BlankQuads();
  quads.Add(picture.texture.get(), SpriteQuad(picture, area.min, kRight * area.Size(), kForward * area.Size(), color));
  queue.AddQuads(quads, Compose(Centre(), yaw, transform.WorldScale()), kStyle);
}
