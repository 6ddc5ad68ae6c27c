#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/view.h"

/// What differs between the copies of a mesh in one draw call.
struct MeshInstance {
  /// The top three rows of the matrix from the object to the world.
  std::array<Vec4, 3> rows;
  Color color;
  Vec3 emission;
};

/// What all the copies in one draw call have in common.
struct MeshState {
  bool operator==(const MeshState&) const = default;

  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;
  /// Scale, then offset.
  Vec4 textureMapping;
  Shading shading;
  Blend blend;
  bool writesDepth;
  bool twoSided;
  /// A mirroring scale turns the winding round.
  bool mirrored;
  bool bent;
  /// Most pixels are near ones, and much cheaper without it.
  bool fogged;
};

/// One draw call: copies of a mesh or, without a mesh, quads.
struct Batch {
  MeshState state;
  bool depthTest = true;
  /// Of the instances or of the quads.
  int first = 0;
  int count = 0;
};

/// Gathers what one camera sees and puts it in the order, and in the fewest calls, in which it is drawn: opaque meshes
/// from front to back, so that hidden pixels are never shaded, and then whatever blends from back to front.
class DrawQueue {
 public:
  void Gather(const Camera& camera);

  const View& GetView() const { return *_view; }
  const Lighting& GetLighting() const { return *_lighting; }

  // For the renderer that is submitting.

  /// A null material is the default one.
  void AddMesh(const Mesh& mesh, const Material* material, const Mat4& toWorld, Color tint);
  /// An empty list to fill and then pass to `AddQuads`.
  QuadList& BlankQuads();
  void AddQuads(const QuadList& quads, const Mat4& toWorld, const QuadStyle& style);

  // The result.

  const std::vector<Batch>& Opaque() const { return _opaqueBatches; }
  const std::vector<Batch>& Blended() const { return _blendedBatches; }
  std::span<const MeshInstance> Instances() const { return _sortedInstances; }
  /// In the world, already bent, lit and fogged.
  std::span<const Quad> Quads() const { return _sortedQuads; }

 private:
  struct Item {
    Batch batch;
    int order;
    float depth;
  };

  void Take(const Renderer& renderer);
  QuadVertex Place(QuadVertex corner, const Mat4& toWorld, const QuadStyle& style, Color light) const;
  void SortOpaque();
  void SortBlended();
  void Append(const Batch& piece, std::vector<Batch>& batches);

  std::optional<View> _view;
  std::optional<Lighting> _lighting;
  /// Of the renderer that is submitting.
  int _order = 0;
  float _depth = 0.f;
  bool _reachesFog = false;

  QuadList _blankQuads;
  std::vector<Item> _opaque;
  std::vector<Item> _blended;
  std::vector<MeshInstance> _instances;
  std::vector<Quad> _quads;

  std::vector<Batch> _opaqueBatches;
  std::vector<Batch> _blendedBatches;
  std::vector<MeshInstance> _sortedInstances;
  std::vector<Quad> _sortedQuads;
};
