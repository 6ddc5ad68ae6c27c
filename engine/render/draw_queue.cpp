/*
 * Turns the renderers that a camera sees into ordered draw calls, and into the instances and quads
 * that those calls index. `Gather` hands each visible renderer to `Take`, which has it submit
 * itself through `AddMesh` and `AddQuads`; these record raw pieces stamped with the order and
 * depth that `Take` has just set. Sorting then copies the pieces into the sorted arrays and merges
 * neighbours that are drawn alike, so a finished batch's `first` counts in the sorted arrays, not
 * in the raw ones.
 */
#include "engine/render/draw_queue.h"

#include <unordered_map>

#include "platform/log.h"

void DrawQueue::Gather(const Camera& camera) {
  _view.emplace(camera);
  _lighting.emplace(camera);
  _opaque.clear();
  _blended.clear();
  _instances.clear();
  _quads.clear();
  for (const Renderer* renderer : Renderer::All()) {
    if (_view->Sees(*renderer)) Take(*renderer);
  }

  // Cleared here and not in the sorts, because both add instances to the same array.
  _sortedInstances.clear();
  _sortedQuads.clear();
  SortOpaque();
  SortBlended();
}

void DrawQueue::Take(const Renderer& renderer) {
  const Bounds bounds = renderer.WorldBounds();
  // Stays false for whatever is outside the world, which must not inherit the last renderer's fog.
  _reachesFog = false;
  if (renderer.IsInWorld()) {
    // Fog is judged on the bent bounds: full fog at the nearest point drops the renderer, and none
    // at the farthest lets its meshes use the shader without fog.
    const auto [nearest, farthest] = _view->DepthRange(_view->bend.Apply(bounds));
    if (_lighting->FogAt(nearest) >= 1.f) return;
    if (renderer.CanBeCovered() && _view->bend.Hides(bounds, _view->eye)) return;
    _reachesFog = _lighting->FogAt(farthest) > 0.f;
  }
  _order = renderer.sortingOrder;
  _depth = _view->Depth(bounds.Centre());
  try {
    renderer.Submit(*this);
  } catch (const std::exception& error) {
    Log::Error("Cannot draw {}: {}", renderer.gameObject.Name(), error.what());
  }
}

void DrawQueue::AddMesh(const Mesh& mesh, const Material* material, const Mat4& toWorld, Color tint) {
  static const Material kDefaultMaterial;
  const Material& look = material ? *material : kDefaultMaterial;
  const Color color = look.color * tint;
  if (color.a <= 0.f || mesh.TriangleCount() == 0) return;

  // A solid material whose colour comes out at alpha 0.5 is blended and joins `_blended`, yet
  // still writes depth.
  const bool isSolid = look.blend == Blend::Opaque;
  const MeshState state{.mesh = &mesh,
                        .texture = look.texture.get(),
                        .textureMapping = {look.textureScale, look.textureOffset},
                        .shading = look.shading,
                        .blend = isSolid && color.a < 1.f ? Blend::Alpha : look.blend,
                        .writesDepth = isSolid,
                        .twoSided = look.twoSided,
                        .mirrored = glm::determinant(glm::mat3(toWorld)) < 0.f,
                        .bent = look.inWorld,
                        .fogged = _reachesFog};
  const Batch batch{.state = state, .first = static_cast<int>(_instances.size()), .count = 1};
  (state.blend == Blend::Opaque ? _opaque : _blended).push_back({batch, _order, _depth});

  const Mat4 rows = glm::transpose(toWorld);
  _instances.push_back({{rows[0], rows[1], rows[2]}, color, {look.emission.r, look.emission.g, look.emission.b}});
}

QuadList& DrawQueue::BlankQuads() {
  _blankQuads.Clear();
  return _blankQuads;
}

void DrawQueue::AddQuads(const QuadList& quads, const Mat4& toWorld, const QuadStyle& style) {
  // Runs lie end to end: with 10 quads already held, runs of 3 and 2 become batches at 10 and 13.
  int first = static_cast<int>(_quads.size());
  for (const QuadList::Run& run : quads.Runs()) {
    const Batch batch{{.texture = run.texture, .blend = run.blend}, style.depthTest, first, run.quadCount};
    _blended.push_back({batch, _order, _depth});
    first += run.quadCount;
  }
  const Color light = style.lit ? _lighting->OnGround() : Colors::kWhite;
  for (Quad quad : quads.Quads()) {
    for (QuadVertex& corner : quad) corner = Place(corner, toWorld, style, light);
    _quads.push_back(quad);
  }
}

// Quads are few, so they are finished here, which lets quads of any style share a call.
QuadVertex DrawQueue::Place(QuadVertex corner, const Mat4& toWorld, const QuadStyle& style, Color light) const {
  corner.position = toWorld * Vec4(corner.position, 1.f);
  corner.color = corner.color * light;
  if (style.inWorld) {
    corner.position.y -= _view->bend.Drop(corner.position);
    corner.color.a *= 1.f - _lighting->FogAt(_view->Depth(corner.position));
  }
  if (style.depthBias != 0.f) corner.position += _view->Towards(corner.position) * style.depthBias;
  return corner;
}

// Pieces at depths 1, 2 and 3 whose states are red, blue and red get turns 0, 1 and 0, and end as
// red, red, blue: two calls instead of three. The turn overwrites the renderer's sorting order,
// which therefore has no say among opaque meshes.
void DrawQueue::SortOpaque() {
  // Copies that are drawn alike go together, at the turn of the nearest of them.
  std::ranges::stable_sort(_opaque, {}, &Item::depth);
  const auto hash = [](const MeshState& state) { return std::hash<const Mesh*>()(state.mesh); };
  std::unordered_map<MeshState, int, decltype(hash)> turns;
  for (Item& item : _opaque) {
    const MeshState& state = item.batch.state;
    item.order = turns.try_emplace(state, static_cast<int>(turns.size())).first->second;
  }
  std::ranges::stable_sort(_opaque, {}, &Item::order);

  _opaqueBatches.clear();
  for (const Item& item : _opaque) Append(item.batch, _opaqueBatches);
}

void DrawQueue::SortBlended() {
  // Sorting order wins over distance: depths 5 and 9 in order 0 and depth 20 in order 1 are drawn
  // as 9, 5, 20. Ties keep the order of submission, so the runs of one quad list stay in sequence.
  std::ranges::stable_sort(_blended, {}, [](const Item& item) { return std::pair(item.order, -item.depth); });
  _blendedBatches.clear();
  for (const Item& item : _blended) Append(item.batch, _blendedBatches);
}

void DrawQueue::Append(const Batch& piece, std::vector<Batch>& batches) {
  // Only the last batch can grow, since joining an earlier one would break the drawing order.
  if (batches.empty() || batches.back().state != piece.state || batches.back().depthTest != piece.depthTest) {
    const std::size_t first = piece.state.mesh ? _sortedInstances.size() : _sortedQuads.size();
    batches.push_back({piece.state, piece.depthTest, static_cast<int>(first), 0});
  }
  batches.back().count += piece.count;
  if (piece.state.mesh) {
    _sortedInstances.push_back(_instances[piece.first]);
  } else {
    const auto first = _quads.begin() + piece.first;
    _sortedQuads.insert(_sortedQuads.end(), first, first + piece.count);
  }
}
