#include "engine/render/quad_list.h"

void QuadList::Add(const Texture* texture, const Quad& quad) {
  if (std::ranges::all_of(quad, [](const QuadVertex& corner) { return corner.color.a <= 0.f; })) return;
  const auto continues = [&](const Run& run) {
    return run.texture == texture && run.blend == _blend && run.clip == _clip;
  };
  if (_runs.empty() || !continues(_runs.back())) _runs.push_back({texture, _blend, _clip, 0});
  ++_runs.back().quadCount;
  _quads.push_back(quad);
}

void QuadList::Add(const Sprite& sprite, Rect rect, Color color) {
  Add(sprite.texture.get(), SpriteQuad(sprite, {rect.position, 0.f}, kRight * rect.size.x, kUp * rect.size.y, color));
}

void QuadList::Clear() {
  _quads.clear();
  _runs.clear();
  _clip.reset();
  _blend = Blend::Alpha;
}

Quad SpriteQuad(const Sprite& sprite, Vec3 bottomLeft, Vec3 across, Vec3 up, Color color) {
  const auto corner = [&](float x, float y) {
    return QuadVertex{bottomLeft + across * x + up * y, sprite.Texel({x, y}), color};
  };
  return {corner(0.f, 0.f), corner(0.f, 1.f), corner(1.f, 1.f), corner(1.f, 0.f)};
}
