/*
 * Queues a renderer's mesh for drawing unless it has none or is too far away.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/quality.h"

void MeshRenderer::Submit(DrawQueue& queue) const {
  if (!mesh) return;
  if (drawDistance > 0.f) {
    const Bounds bounds = WorldBounds();
    const Vec3 eye = queue.GetView().eye;
    // Clamping the eye gives the nearest point of the bounds, so the distance is 0 inside them.
    if (Distance(eye, glm::clamp(eye, bounds.min, bounds.max)) > drawDistance * Quality::Current().detailReach) return;
  }
  queue.AddMesh(*mesh, material.get(), transform.LocalToWorld(), tint);
}
