/*
 * Splits a model's triangles into two layers by the size and height of the connected piece they
 * belong to, and sends all sheer geometry to the details.
 */
#include "content/city/scenery_layers.h"

#include <numeric>

namespace Content {
namespace {

/// Across the piece's bounds.
constexpr float kLargestDetail = 2.6f;
/// What is higher still shows above the roofs when it is far away.
constexpr float kHighestDetail = 4.9f;

/// For each vertex, the vertex that stands for all those that triangles join it to.
std::vector<std::uint32_t> PiecesOf(const Surface& surface) {
  // Pieces are joined through shared indices, not positions, so faces that merely touch stay
  // apart. Triangles 0 1 2 and 2 3 4 all end under vertex 0.
  std::vector<std::uint32_t> leader(surface.vertices.size());
  std::iota(leader.begin(), leader.end(), 0u);
  const auto find = [&](std::uint32_t vertex) {
    while (leader[vertex] != vertex) vertex = leader[vertex] = leader[leader[vertex]];
    return vertex;
  };
  for (std::size_t i = 0; i < surface.indices.size(); ++i) {
    const std::uint32_t first = find(surface.indices[i - i % 3]);
    leader[find(surface.indices[i])] = first;
  }
  // Flattens the chains, so the constructor can use each entry as a piece directly.
  for (std::uint32_t vertex = 0; vertex < leader.size(); ++vertex) leader[vertex] = find(vertex);
  return leader;
}

}  // namespace

SceneryLayers::SceneryLayers(const Model& model) {
  const Surface solid = model.Geometry(Finish::Solid);
  const std::vector<std::uint32_t> pieces = PiecesOf(solid);
  std::vector<Bounds> extents;
  for (const Vertex& vertex : solid.vertices) extents.push_back({vertex.position, vertex.position});
  for (std::size_t i = 0; i < pieces.size(); ++i) extents[pieces[i]].Include(solid.vertices[i].position);

  Surface large, small;
  // Bounds of 1 by 2 by 1 measure 2.45 across and count as small if they also end below 4.9.
  const auto layerOf = [&](std::size_t vertex) -> Surface& {
    const Bounds& extent = extents[pieces[vertex]];
    return Length(extent.Size()) < kLargestDetail && extent.max.y < kHighestDetail ? small : large;
  };
  std::vector<std::uint32_t> newIndex;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::vector<Vertex>& vertices = layerOf(i).vertices;
    newIndex.push_back(static_cast<std::uint32_t>(vertices.size()));
    vertices.push_back(solid.vertices[i]);
  }
  // All corners of a triangle share a piece, so none is split between layers.
  for (const std::uint32_t index : solid.indices) layerOf(index).indices.push_back(newIndex[index]);
  masses = Model(std::move(large));
  details = Model(std::move(small)) + Model(model.Geometry(Finish::Sheer), Finish::Sheer);
}

}  // namespace Content
