#pragma once

#include <map>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"

namespace Gl {

class MeshPainter {
 public:
  explicit MeshPainter(Device& device);

  /// Takes the instances that the following batches refer to.
  void Begin(std::span<const MeshInstance> instances);
  void Paint(const Batch& batch);

 private:
  struct MeshCopy {
    explicit MeshCopy(const Mesh& mesh);

    VertexArray layout;
    Buffer vertices;
    Buffer uvs;
    Buffer indices;
    GLenum indexType = GL_UNSIGNED_SHORT;
  };

  /// Each variant is compiled when it is first needed.
  const Program& ProgramFor(const MeshState& state);
  void FeedInstances(int first);

  Device& _device;
  std::map<int, Program> _programs;
  DeviceCopies<Mesh, MeshCopy> _meshes;
  Buffer _instances;
};

}  // namespace Gl
