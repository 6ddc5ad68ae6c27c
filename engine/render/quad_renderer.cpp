/*
 * Collects a derived class's quads and queues them with its transform and style.
 */
#include "engine/render/quad_renderer.h"

#include "engine/render/draw_queue.h"

void QuadRenderer::Submit(DrawQueue& queue) const {
  QuadList& quads = queue.BlankQuads();
  FillQuads(quads);
  queue.AddQuads(quads, transform.LocalToWorld(), style);
}
