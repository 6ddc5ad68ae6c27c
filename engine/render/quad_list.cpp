/*
 * Records quads in painting order and splits them into runs that share texture, blend and clip.
 * Runs hold only counts, so they must be walked side by side with the quads. Gathered reorders the
 * quads into fewer runs where no overlap on the screen forbids it.
 */
#include "engine/render/quad_list.h"

namespace {

/// Where a quad can touch the screen.
Rect ReachOf(const Quad& quad, const std::optional<Rect>& clip) {
  Vec2 low(quad[0].position), high = low;
  for (const QuadVertex& corner : quad) {
    low = glm::min(low, Vec2(corner.position));
    high = glm::max(high, Vec2(corner.position));
  }
  if (clip) {
    low = glm::max(low, clip->position);
    // A quad wholly outside the clip would get a negative size. It shrinks to nothing instead, and
    // so overlaps no other.
    high = glm::max(glm::min(high, clip->Max()), low);
  }
  return {low, high - low};
}

/// Rectangles that only touch share no pixel.
bool Overlap(const Rect& one, const Rect& other) {
  const Vec2 low = glm::max(one.position, other.position);
  const Vec2 high = glm::min(one.Max(), other.Max());
  return low.x < high.x && low.y < high.y;
}

}  // namespace

void QuadList::Add(const Texture* texture, const Quad& quad) {
  // Dropped before the runs are touched, so that an invisible quad does not split its neighbours.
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

QuadList QuadList::Gathered() const {
  struct Group {
    Run run;
    std::vector<Quad> quads;
    std::vector<Rect> reaches;
  };
  std::vector<Group> groups;
  auto next = _quads.begin();
  for (const Run& run : _runs) {
    for (int index = 0; index < run.quadCount; ++index, ++next) {
      const Rect reach = ReachOf(*next, run.clip);
      auto joined = groups.end();
      // Searches from the last group painted back to the first. With textures A, B, A, the third
      // quad joins the first if it overlaps no B; otherwise the search stops at B, and it starts a
      // group of its own on top.
      for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        const Run& other = group->run;
        if (other.texture == run.texture && other.blend == run.blend && other.clip == run.clip) {
          // The base of a reverse iterator points one past its element, hence the step back.
          joined = std::prev(group.base());
          break;
        }
        if (std::ranges::any_of(group->reaches, [&reach](const Rect& taken) { return Overlap(taken, reach); })) break;
      }
      if (joined == groups.end()) joined = groups.insert(groups.end(), {run, {}, {}});
      joined->quads.push_back(*next);
      joined->reaches.push_back(reach);
    }
  }

  QuadList gathered;
  for (Group& group : groups) {
    // The run was copied with the count of its source, which no longer fits.
    group.run.quadCount = static_cast<int>(group.quads.size());
    gathered._runs.push_back(group.run);
    gathered._quads.insert(gathered._quads.end(), group.quads.begin(), group.quads.end());
  }
  return gathered;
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
